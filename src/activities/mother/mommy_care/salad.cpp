// Each fruit of her order goes onto the board, is cut, and goes into the bowl in pieces.
#include "activities/mother/mommy_care/mommy_care_view.h"

namespace quillobar {
namespace {
using namespace mommy_care;

// The hint belongs to one of the three fruits, but not always to the one listed first: the third
// order begins with the banana and yet points at the strawberry.
struct SaladOrder {
  Order fruits;
  HintPath first_hint;
};
constexpr HintPath kMangoToBoard{{208.8, 673.4}, {444, 359.7}};
constexpr HintPath kStrawberryToBoard{{424.8, 668.8}, {436.8, 357.9}};
constexpr HintPath kBananaToBoard{{207.6, 550.8}, {444, 353.4}};
constexpr std::array<SaladOrder, 5> kOrders{{{{kMango, kStrawberry, kBanana}, kMangoToBoard},
                                             {{kCucumber, kApple, kMango}, kMangoToBoard},
                                             {{kBanana, kApple, kStrawberry}, kStrawberryToBoard},
                                             {{kBanana, kCucumber, kApple}, kBananaToBoard},
                                             {{kMango, kBanana, kApple}, kBananaToBoard}}};

constexpr std::array<Vec2, 3> kBubbleSlots{{{290.4, 792.3}, {397.2, 796.8}, {495.6, 795.9}}};
constexpr std::array<Vec2, 2> kPlusSigns{{{343.2, 798.6}, {453.6, 798.6}}};
constexpr std::array<Vec2, 5> kSaucers{
    {{282, 693.2}, {500.4, 689.6}, {274.8, 591.3}, {504, 575.1}, {391.2, 490.4}}};
constexpr Vec2 kKnifeRest{338.4, 366};
constexpr Vec2 kInSaladBowl{194.4, 378.6};
constexpr HintPath kKnifeToBoard{{290.4, 337.1}, {432, 343.4}};
constexpr HintPath kBoardToBowl{{439.2, 361.5}, {139.2, 367.8}};

/// How a fruit falls apart: into a row of pieces, the second of which lies in the middle.
struct Cut {
  int pieces;
  /// From each piece to the next.
  float board_step;
  float bowl_step;

  Vec2 around(Vec2 middle, int piece) const { return middle + along(board_step, piece); }
  Vec2 in_bowl(int piece) const { return kInSaladBowl + along(bowl_step, piece); }
  // Piece 1 gets an offset of 0 and the others count from it. The banana's step of -70 gives 70, 0
  // and -70, while the cucumber's four pieces at a step of 50 lie at -50, 0, 50 and 100, so its
  // row reaches further to the right.
  static Vec2 along(float step, int piece) { return {step * static_cast<float>(piece - 1), 0}; }
};
// Looked up by Fruit, so the rows must keep the order of that enum. A negative step lays the
// pieces out from right to left.
constexpr std::array<Cut, 5> kCuts{{{3, -50, -20},  // mango
                                    {2, -50, -20},  // strawberry
                                    {3, -70, -20},  // banana
                                    {4, 50, 20},    // cucumber
                                    {3, 50, 20}}};  // apple
constexpr float kScaleInBowl = 0.5;

// Two strokes with a shift between them take 0.6 + 0.3 + 0.6 = 1.5 seconds and leave the knife 30
// to the right of where it began. The moves are relative, so the caller must bring the knife to
// the board first.
Action chopping() {
  const Action down_and_up = sequence(move_by({0, -30}, 0.3s), move_by({0, 30}, 0.3s));
  return sequence(down_and_up, move_by({30, 0}, 0.3s), down_and_up);
}
}  // namespace

void mommy_care_view::open_salad() {
  salad_state = SaladStep::TapBowl;
  show_hint_after(0.5s);
  unlock_after(0.2s);
}

void mommy_care_view::tap_bowl() {
  if (!touches(bowl_front)) return;

  salad_state = SaladStep::TakeFruit;
  // The unlock_after() in random_object_come() ends this lock, once the close-up has had its time
  // to open.
  touch_lock = true;
  hide_hint();
  schedule_once(&mommy_care_view::random_object_come, 0s);
}

void mommy_care_view::random_object_come() {
  const SaladOrder& order = kOrders[random_below(std::ssize(kOrders))];
  salad_order = order.fruits;
  // Kept beyond this call because release_salad_fruit() shows the same path again when a fruit is
  // dropped on the way.
  first_fruit_hint = order.first_hint;

  dim_overlay->show();
  audio().play("panel_come.mp3");
  salad_view.grow(salad_bg, kCentre);
  salad_view.grow(salad_bowl_back, {195.6, 370.5}, 0.8);
  salad_view.grow(salad_bowl_front, {195.6, 358.8}, 0.8);
  salad_view.grow(knife, kKnifeRest);
  salad_view.grow(salad_plus, kPlusSigns);
  salad_view.grow(plate, {494.4, 362.4});
  salad_view.grow(salad_fruits, kSaucers);
  show_order(salad_order, salad_fruits, salad_orders, kBubbleSlots, salad_view);
  guide_first_fruit(1s, first_fruit_hint);
  unlock_after(1.1s);
}

// The old hint goes in any case, but a new one comes only while bowl_drops is 0. That covers the
// first fruit's whole way, with the knife and the pieces, until end_salad_fruit() counts it.
void mommy_care_view::guide_first_fruit(Seconds delay, const HintPath& path) {
  hide_hint();
  if (bowl_drops == 0) hint_after(delay, path);
}

// --- Onto the board ---

void mommy_care_view::take_salad_fruit() {
  const std::optional<Fruit> taken = take_wanted_fruit(salad_fruits);
  // After a refusal the step stays at TakeFruit, so the next touch can try another fruit.
  if (!taken) return;

  salad_state = SaladStep::CarryFruit;
  salad_fruit = *taken;
  // Read before the first drag moves the fruit, since this is where release_salad_fruit() sends it
  // back to.
  salad_fruit_home = salad_fruits[salad_fruit]->position();
}

void mommy_care_view::drag_salad_fruit() {
  Sprite* fruit = salad_fruits[salad_fruit];
  fruit->set_position(touch_point);
  fruit->set_z(plate->z() + 1);  // at the board's own z it would slide underneath
  // The fruit snaps onto the board as soon as the boxes meet in the middle of a drag, without
  // waiting for the finger to lift.
  if (!fruit->box().intersects(board_target->box())) return;

  salad_state = SaladStep::TakeKnife;
  unlock_after(0.6s);
  guide_first_fruit(0.5s, kKnifeToBoard);
  fruit->set_position(kBoard);
  setParticlesPos(kBoard);
  salad_orders[salad_fruit]->set_opacity(kTickedOff);
  // take_knife() refuses a knife that is not marked Wanted, so each fruit has to reach the board
  // before the knife can be taken for it.
  mark(knife, Use::Wanted);
  praise_after(0.1s);
}

void mommy_care_view::release_salad_fruit() {
  Sprite* fruit = salad_fruits[salad_fruit];
  salad_state = SaladStep::TakeFruit;
  let_go({fruit, salad_fruit_home, first_fruit_hint}, {.with_hint = bowl_drops == 0});
  // The fruit was marked Taken when it was picked up. Without this mark take_wanted_fruit() would
  // pass over it from now on and the order could not be completed.
  mark(fruit, Use::Wanted);
}

// --- The knife ---

void mommy_care_view::take_knife() {
  if (!touches(knife) || !is(knife, Use::Wanted)) return;

  salad_state = SaladStep::CarryKnife;
  touch_lock = true;
  hide_hint();
  mark(knife, Use::Taken);
  knife->set_position(touch_point);
  knife->set_image("knife_use.png");
}

void mommy_care_view::drag_knife() {
  knife->set_position(touch_point);
  if (!knife->box().intersects(salad_fruits[salad_fruit]->box())) return;

  salad_state = SaladStep::Waiting;
  hide_hint();
  run(after(0.5s, repeat(3, sequence(play_sound("knife_cut.mp3"), wait(0.3s)))));
  // The knife needs 0.5 seconds to the board and 1.5 for chopping, so chop() swaps the fruit for
  // its pieces after 2 seconds. They are offered only when the knife is back at rest, half a
  // second later.
  knife->run(sequence(move_to(kBoard, 0.5s), chopping(), call([this] { chop(); }),
                      move_to(kKnifeRest, 0.5s), change_image("knife_panel.png"),
                      call([this] { offer_pieces(); })));
}

void mommy_care_view::release_knife() {
  salad_state = SaladStep::TakeKnife;
  unlock_after(0.8s);
  guide_first_fruit(0.5s, kKnifeToBoard);
  audio().play("return_tool.mp3");
  // The value of Use::Wanted serves as an opacity here, so the fade itself makes the knife ready
  // to be taken again. Moving and fading end after 0.7 seconds, just before the unlock at 0.8.
  knife->run(sequence(move_to(kKnifeRest, 0.5s), change_image("knife_panel.png"),
                      fade_to(static_cast<int>(Use::Wanted), 0.2s)));
}

void mommy_care_view::chop() {
  setParticlesPos(kBoard);
  // The sprite is hidden but keeps its place on the board, where take_pieces() tests the touch
  // against it.
  salad_fruits[salad_fruit]->hide();

  const Cut& cut = kCuts[salad_fruit];
  const std::vector<std::string> images = numbered(kPieceImages[salad_fruit], 1, cut.pieces);
  // Clearing drops only the pointers, not the sprites. The twins of earlier fruits stay in the
  // bowl, and open_feeding() is reached with them still in the scene.
  board_pieces.clear();
  for (int i = 0; i < cut.pieces; ++i) {
    board_pieces.push_back(add_sprite(images[i], cut.around(kBoard, i), {.z = 5}));
  }
  mixed_pieces.clear();
  for (int i = 0; i < cut.pieces; ++i) {
    // Each twin waits unseen at the spot and scale at which its board piece will land, so
    // drag_pieces() can trade one for the other unnoticed.
    mixed_pieces.push_back(
        add_sprite(images[i], cut.in_bowl(i), {.z = 5, .scale = kScaleInBowl, .visible = false}));
    salad_view.include(mixed_pieces.back());
  }
}

// --- Into the bowl. The hidden whole fruit goes along with its pieces, as their hit box. ---

void mommy_care_view::offer_pieces() {
  salad_state = SaladStep::TakePieces;
  unlock_after(0.2s);
  guide_first_fruit(0.1s, kBoardToBowl);
  mark(salad_fruits[salad_fruit], Use::Cut);
}

void mommy_care_view::take_pieces() {
  if (!touches(salad_fruits[salad_fruit])) return;

  salad_state = SaladStep::CarryPieces;
  touch_lock = true;
  hide_hint();
  mark(salad_fruits[salad_fruit], Use::Carried);
  bring_pieces_to_finger();
}

void mommy_care_view::bring_pieces_to_finger() {
  const Cut& cut = kCuts[salad_fruit];
  for (int i = 0; i < cut.pieces; ++i) board_pieces[i]->set_position(cut.around(touch_point, i));
}

void mommy_care_view::drag_pieces() {
  Sprite* fruit = salad_fruits[salad_fruit];
  fruit->set_position(touch_point);
  bring_pieces_to_finger();
  if (!fruit->box().intersects(salad_bowl_back->box())) return;

  salad_state = SaladStep::Waiting;
  const Cut& cut = kCuts[salad_fruit];
  for (int i = 0; i < cut.pieces; ++i) {
    // The leap ends at the twin's position and scale. Both parts last 0.5 seconds, so the twin
    // appears at the moment the flying piece is put far away, and end_salad_fruit() follows after
    // the same time.
    const Action leap =
        together(jump_to(cut.in_bowl(i), 100, 1, 0.5s), scale_to(kScaleInBowl, 0.5s));
    board_pieces[i]->run(sequence(leap, place(kFarAway)));
    mixed_pieces[i]->run(after(leap.duration(), appear()));
  }
  schedule_once(&mommy_care_view::end_salad_fruit, 0.5s);
}

void mommy_care_view::release_pieces() {
  salad_state = SaladStep::TakePieces;
  unlock_after(0.8s);
  guide_first_fruit(0.5s, kBoardToBowl);
  audio().play("return_tool.mp3");
  // The hit box returns at once while the visible pieces glide for 0.5 seconds. The unlock at 0.8
  // comes after they have arrived, so they are not picked up on the way.
  salad_fruits[salad_fruit]->set_position(kBoard);
  mark(salad_fruits[salad_fruit], Use::Cut);
  const Cut& cut = kCuts[salad_fruit];
  for (int i = 0; i < cut.pieces; ++i) board_pieces[i]->run(move_to(cut.around(kBoard, i), 0.5s));
}

void mommy_care_view::end_salad_fruit() {
  // A z of 7 puts the bowl's front above the pieces, which were added with a z of 5.
  salad_bowl_front->set_z(7);
  setParticlesPos(kInSaladBowl);
  // The drop is counted before the test, so the last fruit of the order leads straight to feeding
  // and the touch lock is left for that stage to end.
  if (++bowl_drops == kFruitsInAnOrder) return open_feeding();

  salad_state = SaladStep::TakeFruit;
  unlock_after(0.2s);
}

}  // namespace quillobar
