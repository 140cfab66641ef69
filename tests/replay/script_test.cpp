/*
 * Feeds command scripts to a fresh player and checks the JSON lines that come back. `replay` does
 * this for the tests below: it runs the whole script first and then parses the output line by
 * line, so a test sees events and replies in the order they were printed. Replies carry the game's
 * own time in `t`, which lets the tests state exact moments without depending on how fast the
 * machine is. The millisecond costs are real measurements, so they are only required not to be
 * negative.
 */
#include "replay/script.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/render/image_io.h"
#include "engine/services/files.h"
#include "support/play_through.h"
#include "support/scratch_folder.h"

namespace quillobar {
namespace {
using nlohmann::json;
using testing::Each;
using testing::Ge;

// `lines` has a default so that `replay` can set `all_well` from the run and fill in the lines
// afterwards.
struct Transcript {
  bool all_well;
  std::vector<json> lines = {};
};

Transcript replay(const std::string& script, std::uint32_t seed = 1) {
  PlayerOptions options = usual_options();
  options.seed = seed;
  Player player(options);
  std::istringstream input(script);
  std::stringstream output;
  Transcript transcript{run_script(player, input, output)};
  for (std::string line; std::getline(output, line);) transcript.lines.push_back(json::parse(line));
  return transcript;
}

TEST(Script, PrintsEventsAndThenOneReplyForEachCommand) {
  // The empty line gets no reply, so the four commands give four "ok" lines. The waits add up to
  // 8.5 seconds, and the last replies are expected one sixtieth of a second later, at 8.5167.
  const auto [all_well, lines] = replay("wait 0.5\n\nwait 8\nkey\nwait 0\n");
  EXPECT_TRUE(all_well);
  for (const char* line :
       {R"({"t":0,"event":"music","name":"bgsound.mp3"})",
        R"({"t":0.5,"event":"sound","name":"woosh-03.mp3","loop":false})",
        R"({"t":0.5,"ok":true,"loops":[],"heard":["woosh-03.mp3"]})",
        R"({"t":8.1667,"event":"scene","name":"main_screen"})",
        R"({"t":8.1667,"event":"host","method":"MoreCall","args":[4]})",
        R"({"t":8.5167,"event":"end"})", R"({"t":8.5167,"ok":true,"loops":[],"heard":[]})"}) {
    EXPECT_THAT(lines, Contains(json::parse(line)));
  }
  EXPECT_EQ(std::ranges::count_if(lines, [](const json& line) { return line.contains("ok"); }), 4);
}

TEST(Script, ListsNodesAndTakesScreenshots) {
  const ScratchFolder folder;
  const auto file = folder.path() / "a shot.png";
  // The file name contains a space, so the command must take the rest of the line as its path.
  const auto [all_well, lines] = replay("wait 5\nshot " + file.string() + "\ndraw 2\nnodes\n");
  EXPECT_TRUE(all_well);
  EXPECT_EQ(png_size(read_file(file)), (Size{768, 1024}));
  // The last line answers `nodes`, the one before it `draw 2`.
  EXPECT_GT(lines[lines.size() - 2]["draw_calls"], 0);

  const json& nodes = lines.back()["nodes"];
  EXPECT_EQ(nodes[0]["kind"], "scene");
  EXPECT_EQ(nodes[2], json::parse(R"({"kind":"sprite", "image":"loading-screen-bg.png", "parent":1,
      "x":384, "y":512, "z":0, "scale":[1,1], "rotation":0, "opacity":255, "visible":true,
      "box":[0,0,768,1024]})"));
  EXPECT_EQ(nodes[8]["percent"], 37);
}

// Level 2 at its first task: only the hint hand moves, and it rests between its strokes.
TEST(Script, FramesAreDrawnAsAHostDrawsThemAndWhatTheyCostIsCounted) {
  const auto [all_well, lines] = replay(
      "wait 10\ndown 614 346\nup 614 346\nwait 3\ndown 518 584\nup 518 584\nwait 12\n"
      "frames 240 unknown\nframes 240 kept\nframes 2 whole\n");
  EXPECT_TRUE(all_well);
  std::vector<json> replies;
  std::ranges::copy_if(lines, std::back_inserter(replies),
                       [](const json& line) { return line.contains("ms"); });
  ASSERT_EQ(replies.size(), 3);
  // The names are bound to a tuple of references, so the replies are not copied.
  const auto& [unknown, kept, whole] = std::tie(replies[0], replies[1], replies[2]);
  for (const json* reply : {&unknown, &kept, &whole}) {
    for (const char* count :
         {"changed", "draw_calls", "pixels", "copies", "backdrops_taken", "backdrops_dropped"}) {
      EXPECT_TRUE((*reply)[count].is_number_integer()) << count;
    }
    EXPECT_GT((*reply)["pixels"], 0);
    EXPECT_THAT((*reply)["ms"], Each(Ge(0)));
  }
  EXPECT_EQ(unknown["ms"].size(), 240);
  // The waits make 10 + 3 + 12 = 25 seconds, and 240 frames at 60 a second add 4.
  EXPECT_EQ(unknown["t"], 29);
  // A host that skips the swap of a frame with nothing new needs no copy for it.
  EXPECT_GT(unknown["changed"], 0);
  EXPECT_LT(unknown["changed"], 200);
  EXPECT_EQ(unknown["copies"], unknown["changed"]);
  EXPECT_EQ(kept["copies"], 0);
  // In `whole` mode both frames count as changed, though the hand may be at rest, and together
  // they cost more than two full screens of 768 by 1024 pixels.
  EXPECT_EQ(whole["changed"], 2);
  EXPECT_GT(whole["pixels"], 2 * 768 * 1024);
}

TEST(Script, ALineThatCannotBeCarriedOutChangesNothing) {
  for (const std::string line :
       {"dance", "wait", "wait -1", "wait nan", "wait 1 2", "down 1", "down 1 2 x", "reward soon",
        "draw 0", "frames 0 kept", "frames 3", "frames 3 sideways", "shot /no/such/folder.png"}) {
    // Every bad line gets a player of its own, so one failure cannot hide another. The error is
    // looked for in the last line, since events may be printed before it.
    const auto [all_well, lines] = replay(line + "\n");
    EXPECT_FALSE(all_well) << line;
    EXPECT_TRUE(lines.back().contains("error")) << line;
    EXPECT_EQ(lines.back()["t"], 0) << line;
  }
}

TEST(Script, TheSeedAloneDecidesTheOutput) {
  std::string script =
      "wait 10\ndown 614 346\nwait 2\ndown 218 584\nup 218 584\nwait 0\ndown 644 178\n";
  for (int press = 0; press < 4; ++press) script += "wait 1.2\ndown 409 468\n";
  script += "wait 8\ndown 535 377\nmove 680 504\nwait 5\nnodes\n";
  // Whole transcripts are compared, including the final node list, so a random number drawn from
  // anywhere but the seed could show up as a difference.
  EXPECT_EQ(replay(script, 1).lines, replay(script, 1).lines);
  EXPECT_NE(replay(script, 1).lines, replay(script, 2).lines);
}

}  // namespace
}  // namespace quillobar
