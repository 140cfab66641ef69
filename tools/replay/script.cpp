/*
 * Runs a script of one command per line and replies in JSON, one object per line. The first word
 * picks a command from a table; the command reads its arguments through Words, and acts on the
 * player once they have all proved usable, so a malformed line leaves the game as it was. A
 * std::runtime_error becomes an error reply and the script goes on, but the final result is then
 * false. Events that the game recorded are printed ahead of the reply to the command that caused
 * them.
 */
#include "replay/script.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/image_io.h"
#include "engine/scene/label.h"
#include "engine/scene/particles.h"
#include "engine/scene/progress_bar.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace quillobar {
namespace {
using Json = nlohmann::ordered_json;

// Bounds every number in a script, on both sides unless a command sets a higher least value.
constexpr double kLargestNumber = 1e6;

/// Four decimals are plenty, and spare the reader a float's noise.
double tidy(double number) { return std::round(number * 1e4) / 1e4; }

/// The words of one line. Whatever is wrong with them is thrown as std::runtime_error.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Skips white space first, so blanks at the end of a line do not count as another argument.
  bool are_over() { return (stream_ >> std::ws).eof(); }

  std::string word() {
    std::string word;
    if (!(stream_ >> word)) throw std::runtime_error("an argument is missing");
    return word;
  }

  // Takes the rest of the line as one argument, so a file name may hold spaces: "shot my
  // picture.png" gives "my picture.png". Blanks at the end are cut off, and an empty rest is a
  // missing argument.
  std::string rest() {
    const std::string first = word();
    std::string others;
    std::getline(stream_, others);
    return first + others.erase(others.find_last_not_of(" \t\r") + 1);
  }

  template <class Number>
  Number number(double least = -kLargestNumber) {
    const std::string text = word();
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole word, so "12px" is refused, and so is "1.5" where an int is
    // wanted. The range test is written as a negation so that NaN, which fails every comparison,
    // is refused too.
    if (error != std::errc() || *end != '\0' || !(least <= value && value <= kLargestNumber)) {
      throw std::runtime_error("not a usable number: " + text);
    }
    return value;
  }

  void finish() {
    if (!are_over()) throw std::runtime_error("unexpected argument: " + word());
  }

 private:
  std::istringstream stream_;
};

// Gives the fields that suit the kind of event; print adds the time.
Json describe(const Event& event) {
  using enum Event::Kind;
  switch (event.kind) {
    case Scene: return {{"event", "scene"}, {"name", event.name}};
    case Sound: return {{"event", "sound"}, {"name", event.name}, {"loop", event.loop}};
    case Music: return {{"event", "music"}, {"name", event.name}};
    case Host: return {{"event", "host"}, {"method", event.name}, {"args", event.arguments}};
    case Missing: return {{"event", "missing"}, {"name", event.name}};
    case End: return {{"event", "end"}};
  }
  return {};
}

// The first type that fits decides, so the order of the tests matters for a node of more than one
// of these types. A node of none of them is a scene if it has no parent, and otherwise a layer.
Json describe_kind(const Node& node) {
  if (const auto* bar = dynamic_cast<const ProgressBar*>(&node)) {
    return {{"kind", "bar"}, {"image", bar->image()}, {"percent", tidy(bar->percent())}};
  }
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
    return {{"kind", dynamic_cast<const Button*>(&node) ? "button" : "sprite"},
            {"image", sprite->image()}};
  }
  if (const auto* label = dynamic_cast<const Label*>(&node)) {
    return {{"kind", "label"}, {"text", label->text()}};
  }
  if (const auto* particles = dynamic_cast<const Particles*>(&node)) {
    return {{"kind", "particles"}, {"image", particles->file()}};
  }
  if (dynamic_cast<const ScrollView*>(&node)) return {{"kind", "scroll"}};
  return {{"kind", node.parent() ? "layer" : "scene"}};
}

void list_nodes(const Node& node, int parent, Json& list) {
  // The box is in window coordinates, with the transforms of the node's ancestors applied, whereas
  // the position, scale and rotation below are the node's own.
  const Rect box = node.to_window().apply(Rect::of(node.size()));
  Json entry = describe_kind(node);
  entry.update(Json{{"parent", parent},
                    {"x", tidy(node.position().x)},
                    {"y", tidy(node.position().y)},
                    {"z", node.z()},
                    {"scale", {tidy(node.scale().x), tidy(node.scale().y)}},
                    {"rotation", tidy(node.rotation())},
                    {"opacity", node.opacity()},
                    {"visible", node.visible()},
                    {"box", {tidy(box.left), tidy(box.bottom), tidy(box.right), tidy(box.top)}}});
  // The length before the push is this node's index, which its children name as their parent. The
  // scene is 0 with parent -1, its first child is 1 with parent 0, and that one's first child is 2
  // with parent 1. A parent thus stands before its children.
  const int index = static_cast<int>(list.size());
  list.push_back(std::move(entry));
  for (const auto& child : node.children()) list_nodes(*child, index, list);
}

/// Reads all of a command's arguments before it acts, and gives what the reply carries.
using Command = std::function<Json(Player&, Words&)>;

Json wait_command(Player& player, Words& words) {
  const Seconds duration(words.number<double>(0));
  words.finish();
  // A duration of 0 is accepted and still runs a frame, unless one was run ahead.
  player.wait(duration);
  return {{"loops", audio().audible_loops()}, {"heard", audio().audible()}};
}

Command touch_command(TouchPhase phase) {
  return [phase](Player& player, Words& words) {
    // Braces make the two reads happen from left to right, so x is read before y; as arguments in
    // parentheses their order would be open.
    const Vec2 location{words.number<float>(), words.number<float>()};
    // The finger may be left out: "down 100 200" is finger 0 and "down 100 200 1" is finger 1.
    const int finger = words.are_over() ? 0 : words.number<int>(0);
    words.finish();
    player.engine().touch(phase, {finger, location});
    return Json::object();
  };
}

// Makes a command of an engine method that takes no arguments; player_command does the same for
// the player.
Command engine_command(void (Engine::*operation)()) {
  return [operation](Player& player, Words& words) {
    words.finish();
    (player.engine().*operation)();
    return Json::object();
  };
}

Command player_command(void (Player::*operation)()) {
  return [operation](Player& player, Words& words) {
    words.finish();
    (player.*operation)();
    return Json::object();
  };
}

Json reward_command(Player&, Words& words) {
  using enum Player::Reward;
  static const std::map<std::string, Player::Reward> kRewards{
      {"loaded", Loaded}, {"failed", Failed}, {"earned", Earned}};
  const auto reward = kRewards.find(words.word());
  if (reward == kRewards.end()) throw std::runtime_error("a reward is loaded, failed or earned");
  words.finish();
  Player::notify(reward->second);
  return Json::object();
}

Json nodes_command(Player&, Words& words) {
  words.finish();
  Json nodes = Json::array();
  // Once the game has ended there is no top scene, and the reply holds an empty name and an empty
  // list.
  if (const Scene* scene = stage().top()) list_nodes(*scene, -1, nodes);
  return {{"scene", Player::scene_name()}, {"nodes", nodes}};
}

Json shot_command(Player& player, Words& words) {
  const std::string file = words.rest();
  if (!write_png(player.screenshot(), file)) throw std::runtime_error("cannot write " + file);
  return Json::object();
}

Json draw_command(Player& player, Words& words) {
  const int count = words.number<int>(1);
  words.finish();
  const int draw_calls = player.draw_whole();  // not timed: it may load pictures, or OpenGL itself
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < count; ++i) player.draw_whole();
  // Elapsed time, unlike the processor time that the frames command reports. The count is at least
  // 1, so the division is sound.
  const Seconds mean = Seconds(std::chrono::steady_clock::now() - start) / count;
  return {{"ms", tidy(mean / 1ms)}, {"draw_calls", draw_calls}};
}

/// As a host draws: on a surface that keeps its pixels, or on one that keeps nothing and is not
/// swapped after a frame with nothing new, or all of every frame afresh.
Json frames_command(Player& player, Words& words) {
  const int count = words.number<int>(1);
  const std::string way = words.word();
  words.finish();
  if (way != "kept" && way != "unknown" && way != "whole") {
    throw std::runtime_error("frames are drawn kept, unknown or whole");
  }
  // An age of 0 stands for a surface whose old pixels cannot be counted on, and 1 for one that
  // still holds the last frame. "whole" uses the latter as well, and differs by the flag passed
  // below.
  const Surface surface{.age = way == "unknown" ? 0 : 1, .skips_unchanged = true};
  const FramesDrawn drawn = player.draw_frames(count, surface, way == "whole");
  Json times = Json::array();
  for (const double time : drawn.milliseconds) times.push_back(tidy(time));
  return {{"ms", times},
          {"changed", drawn.changed},
          {"draw_calls", drawn.counts.draw_calls},
          {"pixels", drawn.counts.pixels},
          {"copies", drawn.counts.copies},
          {"backdrops_taken", drawn.counts.backdrops_taken},
          {"backdrops_dropped", drawn.counts.backdrops_dropped}};
}

Json carry_out(Player& player, Words& words) {
  // Built on the first call and then kept; a new command needs just an entry here.
  static const std::map<std::string, Command> kCommands{
      {"wait", wait_command},
      {"down", touch_command(TouchPhase::Began)},
      {"move", touch_command(TouchPhase::Moved)},
      {"up", touch_command(TouchPhase::Ended)},
      {"cancel", touch_command(TouchPhase::Cancelled)},
      {"key", engine_command(&Engine::key_released)},
      {"background", player_command(&Player::enter_background)},
      {"foreground", player_command(&Player::enter_foreground)},
      {"reward", reward_command},
      {"nodes", nodes_command},
      {"shot", shot_command},
      {"draw", draw_command},
      {"frames", frames_command}};

  const std::string name = words.word();
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) throw std::runtime_error("unknown command: " + name);
  Json reply{{"ok", true}};
  // The command's own fields follow "ok". If it throws, this reply is dropped, so an error reply
  // has no "ok" at all.
  reply.update(command->second(player, words));
  return reply;
}

void print(std::ostream& output, Seconds time, const Json& fields) {
  // ordered_json keeps the order of insertion, so the time comes first on each line.
  Json line{{"t", tidy(time.count())}};
  line.update(fields);
  // An indent of -1 keeps the object on one line, which readers rely on to split the output. Bytes
  // that are not valid UTF-8 are replaced; by default dump would throw on them.
  output << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

void print_events(Player& player, std::ostream& output) {
  for (const Event& event : player.events()) print(output, event.time, describe(event));
  player.forget_events();
}

}  // namespace

bool run_script(Player& player, std::istream& script, std::ostream& output) {
  bool all_well = true;
  // Prints what happened while the game started, before the first command is read.
  print_events(player, output);
  for (std::string line; std::getline(script, line);) {
    Words words(line);
    // Blank lines and comments get no reply. The '#' must be the line's first character; after a
    // space it is taken for an unknown command.
    if (words.are_over() || line.starts_with('#')) continue;

    Json reply;
    try {
      reply = carry_out(player, words);
    } catch (const std::runtime_error& error) {
      reply = {{"error", error.what()}};
      all_well = false;
    }
    // Printed after a failed command too. Once the reply has been read, the events that led up to
    // it have been seen.
    print_events(player, output);
    print(output, player.time(), reply);
    // Flushed after each reply, so a program that talks through pipes can wait for it before it
    // sends the next command.
    output.flush();
  }
  return all_well;
}

}  // namespace quillobar
