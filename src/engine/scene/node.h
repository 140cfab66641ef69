#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/motion/action.h"
#include "engine/ui/touch.h"

namespace engine {

class Canvas;
class Sprite;

/// How a node starts out, apart from its position. Name only what differs: `{.z = 5, .scale = 0}`.
struct Look {
  int z = 0;
  float scale = 1;
  float rotation = 0;
  Vec2 anchor{0.5, 0.5};
  int opacity = 255;
  bool visible = true;
};

inline constexpr Look kHidden{.visible = false};

/// One element of a scene's tree. A parent owns its children, and they live as long as it does, so
/// game code keeps plain pointers.
class Node {
 public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node();

  // --- The tree ---

  /// Makes a child from `arguments` and adds it.
  template <std::derived_from<Node> Child, class... Arguments>
  Child* add(Vec2 position, const Look& look = {}, Arguments&&... arguments) {
    auto child = std::make_unique<Child>(std::forward<Arguments>(arguments)...);
    Child* added = child.get();
    added->arrange(position, look);
    adopt(std::move(child));
    return added;
  }
  /// Adds a child as it is.
  void adopt(std::unique_ptr<Node> child);
  Sprite* add_sprite(std::string_view image, Vec2 position, const Look& look = {});

  Node* parent() const { return parent_; }
  const Node& root() const;
  /// In the order they were added.
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }

  // --- Place and shape ---

  /// Where the anchor lies, counted from the parent's lower-left corner.
  Vec2 position() const { return position_; }
  void set_position(Vec2 position) { position_ = position; }
  /// The pivot of scaling and turning, as a share of the size.
  Vec2 anchor() const { return anchor_; }
  void set_anchor(Vec2 anchor) { anchor_ = anchor; }
  /// Before scaling.
  Size size() const { return size_; }
  Vec2 scale() const { return scale_; }
  void set_scale(Vec2 scale) { scale_ = scale; }
  void set_scale(float scale) { scale_ = {scale, scale}; }
  /// Degrees, clockwise.
  float rotation() const { return rotation_; }
  void set_rotation(float degrees) { rotation_ = degrees; }
  /// Degrees about the vertical axis, drawn in perspective.
  float turn() const { return turn_; }
  void set_turn(float degrees) { turn_ = degrees; }
  Vec2 skew() const { return skew_; }
  void set_skew(Vec2 degrees) { skew_ = degrees; }

  Transform to_parent() const;
  Transform to_window() const;
  /// A point of the window in this node's own space; nothing at scale 0.
  std::optional<Vec2> from_window(Vec2 point) const;
  /// The box of the scaled and turned node in its parent's space, whether it can be seen or not.
  Rect box() const { return to_parent().apply(Rect::of(size_)); }

  // --- Appearance ---

  /// Hiding a node hides its children too.
  bool visible() const { return visible_; }
  void set_visible(bool visible) { visible_ = visible; }
  void show() { visible_ = true; }
  void hide() { visible_ = false; }
  /// 0 to 255. It does not pass to children.
  int opacity() const { return opacity_; }
  void set_opacity(int opacity) { opacity_ = std::clamp(opacity, 0, 255); }
  /// Siblings draw by z, equals in the order added; a negative z draws behind the parent.
  int z() const { return z_; }
  void set_z(int z);
  /// Outranks z across the whole scene. It does not pass to children.
  int global_order() const { return global_order_; }
  void set_global_order(int order) { global_order_ = order; }

  /// Draws this node and all below it. `canvas` is in the parent's space.
  void paint(const Canvas& canvas) const;

  // --- Actions and timers: they start on the next frame, and run while the scene is on top ---

  void run(Action action);
  /// Timers go on.
  void stop_actions();
  bool runs_action() const;

  /// Calls a member function of this node once. Scheduling a pending one re-arms it.
  template <std::derived_from<Node> Self>
  void schedule_once(void (Self::*timer)(), Seconds delay) {
    start_timer(static_cast<Timer>(timer), delay, Repeats::No);
  }
  /// Calls a member function of this node at every interval, without drifting.
  template <std::derived_from<Node> Self>
  void schedule_every(void (Self::*timer)(), Seconds interval) {
    start_timer(static_cast<Timer>(timer), interval, Repeats::Yes);
  }
  template <std::derived_from<Node> Self>
  void unschedule(void (Self::*timer)()) {
    stop_timer(static_cast<Timer>(timer));
  }

  /// For how long this node's scene has been on top.
  virtual Seconds clock() const { return parent_ ? parent_->clock() : 0s; }
  /// Whether this node's scene is leaving: a change of scene has been asked for there, and is not
  /// carried out yet.
  virtual bool is_leaving() const { return parent_ && parent_->is_leaving(); }

  // --- Input ---

  /// Appends the listeners among this node and all below it, in drawing order by z.
  void collect_listeners(std::vector<Node*>& listeners);

  /// A listener is offered every new touch that nothing above it has swallowed. Only if it claims
  /// the touch is it told of the rest.
  virtual Claim onTouchBegan(const Touch&) { return Claim::None; }
  virtual void onTouchMoved(const Touch&) {}
  virtual void onTouchEnded(const Touch&) {}
  /// The system took the finger away, or the scene lost the top.
  virtual void onTouchCancelled(const Touch&) {}
  virtual void onKeyReleased() {}

  /// Marks a node whose press changes the scene. While its scene is leaving, a way out takes no
  /// press at all: a button hears nothing of its touches, and accepts_press() says no.
  void make_way_out() { way_out_ = true; }
  bool is_way_out() const { return way_out_; }
  /// Whether a press at `point`, in the parent's space, is on this node's box, seen or not, and may
  /// act on it now.
  bool accepts_press(Vec2 point) const { return box().contains(point) && !is_held_back(); }
  /// True when a point of the window is on this node, which has a size, and it is neither hidden
  /// nor clipped there.
  bool is_hit(Vec2 point) const;

 protected:
  void set_size(Size size) { size_ = size; }
  /// Makes this node a listener for touches and keys.
  void listen() { listens_ = true; }
  /// A way out of a scene that is leaving.
  bool is_held_back() const { return way_out_ && is_leaving(); }

  /// Draws the node alone. `canvas` is in its own space.
  virtual void draw(const Canvas&) const {}
  /// Where the anchor lies in the parent's space.
  virtual Vec2 pivot() const { return position_; }
  /// Whether what lies outside this node's own box is cut off.
  virtual bool clips() const { return false; }
  virtual void on_added() {}

 private:
  using Timer = void (Node::*)();
  enum class Repeats { No, Yes };

  void arrange(Vec2 position, const Look& look);
  const std::vector<Node*>& children_by_z() const;
  template <class VisitSelf, class VisitChild>
  void in_drawing_order(VisitSelf visit_self, VisitChild visit_child) const;
  void start_timer(Timer timer, Seconds interval, Repeats repeats);
  void stop_timer(Timer timer);

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  mutable std::vector<Node*> by_z_;  // a cache; empty when out of date

  Vec2 position_;
  Vec2 anchor_{0.5, 0.5};
  Size size_;
  Vec2 scale_{1, 1};
  Vec2 skew_;
  float rotation_ = 0;
  float turn_ = 0;
  int opacity_ = 255;
  int z_ = 0;
  int global_order_ = 0;
  bool visible_ = true;
  bool listens_ = false;
  bool way_out_ = false;
};

}  // namespace engine
