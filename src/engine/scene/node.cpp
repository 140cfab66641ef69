/*
 * Keeps the tree of nodes and walks it for painting, touches and placing. Painting and collecting
 * listeners share one walk, in_drawing_order(), over a cache of the children sorted by z; adding a
 * child or changing its z empties the cache. Transforms lead from child to parent, and chain up to
 * the window. Actions and timers are handed to the timeline, which is told when a node dies.
 */
#include "engine/scene/node.h"

#include "engine/engine.h"
#include "engine/motion/actions.h"
#include "engine/render/canvas.h"
#include "engine/scene/sprite.h"

namespace engine {

Node::~Node() { timeline().forget(*this); }

Sprite* Node::add_sprite(std::string_view image, Vec2 position, const Look& look) {
  return add<Sprite>(position, look, image);
}

void Node::arrange(Vec2 position, const Look& look) {
  set_position(position);
  set_z(look.z);
  set_scale(look.scale);
  set_rotation(look.rotation);
  set_anchor(look.anchor);
  set_opacity(look.opacity);
  set_visible(look.visible);
}

void Node::adopt(std::unique_ptr<Node> child) {
  child->parent_ = this;
  children_.push_back(std::move(child));
  by_z_.clear();
  // Comes last, so that the child can already reach its parent and root.
  children_.back()->on_added();
}

const Node& Node::root() const { return parent_ ? parent_->root() : *this; }

// The rightmost factor acts first: the anchor moves to the origin, then scaling, skew, rotation
// and turn act about it, then it goes to the pivot. At size 100 by 50, a centred anchor and scale
// 2, the corner (100, 50) lands at (100, 50) from the pivot.
Transform Node::to_parent() const {
  Transform transform = Transform::translation(pivot());
  if (turn_ != 0) transform = transform * Transform::turn(turn_);
  if (rotation_ != 0) transform = transform * Transform::rotation(rotation_);
  if (skew_ != Vec2{}) transform = transform * Transform::skew(skew_);
  return transform * Transform::scaling(scale_) * Transform::translation(anchor_ * size_ * -1);
}

Transform Node::to_window() const {
  return parent_ ? parent_->to_window() * to_parent() : to_parent();
}

std::optional<Vec2> Node::from_window(Vec2 point) const {
  const auto inverse = to_window().inverse();
  if (!inverse) return std::nullopt;
  return inverse->apply(point);
}

bool Node::is_hit(Vec2 point) const {
  if (!Rect::of(size_).has_area()) return false;  // a missing picture is nothing to touch
  for (const Node* node = this; node; node = node->parent_) {
    if (!node->visible_) return false;
    // An ancestor's box matters only if it clips, but its visibility always does.
    if (node != this && !node->clips()) continue;
    const auto local = node->from_window(point);
    if (!local || !Rect::of(node->size_).contains(*local)) return false;
  }
  return true;
}

void Node::set_z(int z) {
  if (parent_ && z != z_) parent_->by_z_.clear();
  z_ = z;
}

const std::vector<Node*>& Node::children_by_z() const {
  if (by_z_.empty()) {
    for (const auto& child : children_) by_z_.push_back(child.get());
    // The sort must be stable, to keep equals in the order added.
    std::ranges::stable_sort(by_z_, {}, &Node::z_);
  }
  return by_z_;
}

template <class VisitSelf, class VisitChild>
void Node::in_drawing_order(VisitSelf visit_self, VisitChild visit_child) const {
  // This is the cache itself, so a visitor must not add children to this node or change their z
  // during the walk.
  const auto& children = children_by_z();
  // With z of -1, 0 and 2, the first child comes before the node itself and the other two after
  // it.
  const auto in_front = std::ranges::lower_bound(children, 0, {}, &Node::z_);
  std::for_each(children.begin(), in_front, visit_child);
  visit_self();
  std::for_each(in_front, children.end(), visit_child);
}

void Node::paint(const Canvas& canvas) const {
  if (!visible_ || scale_.x == 0 || scale_.y == 0) return;
  Canvas own = canvas.entering(to_parent(), global_order_);
  if (clips()) own.clip_to(Rect::of(size_));
  in_drawing_order([&] { draw(own); }, [&](const Node* child) { child->paint(own); });
}

// Hidden listeners are collected too; is_hit() is what looks at visibility.
void Node::collect_listeners(std::vector<Node*>& listeners) {
  in_drawing_order(
      [&] {
        if (listens_) listeners.push_back(this);
      },
      [&](Node* child) { child->collect_listeners(listeners); });
}

void Node::run(Action action) { timeline().start(*this, std::move(action), nullptr); }

// Plain actions are started under a null timer and timers under their own function, so each kind
// can be stopped without the other.
void Node::stop_actions() { timeline().stop(*this, nullptr); }

bool Node::runs_action() const { return timeline().runs_action(*this); }

void Node::start_timer(Timer timer, Seconds interval, Repeats repeats) {
  // Without this, scheduling a pending timer again would leave two running.
  stop_timer(timer);
  const Action tick = after(interval, call([this, timer] { (this->*timer)(); }));
  timeline().start(*this, repeats == Repeats::Yes ? forever(tick) : tick, timer);
}

void Node::stop_timer(Timer timer) { timeline().stop(*this, timer); }

}  // namespace engine
