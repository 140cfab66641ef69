/*
 * Builds the birth scene and fixes where its tools rest, wait and work. A Layout is given only its
 * layer, and its default initializers then add the nodes in the order of the members, with small
 * helpers for the rings and the lines. Most things for later tasks start hidden or outside the
 * picture, and the tasks show them or slide them in. The stacking set here is only the start,
 * since tools are raised relative to the tray when their turn comes. The hint paths at the end
 * lead from the tray to the place where a tool is used.
 */
#pragma once

#include "activities/common/tool.h"
#include "engine/scene/progress_bar.h"

namespace quillobar::birth {

// Where things lie on the tray, and where they wait below the screen.
inline constexpr Vec2 kOnTray{375.6, 140.62};
inline constexpr Vec2 kToolHome{369.6, 145.13};
inline constexpr Vec2 kNeedleHome{369.6, 51.38};
inline constexpr Vec2 kMaskHome{304.8, -10};
// Exactly 500 below kOnTray with the same x, so a panel rises straight up onto the tray.
inline constexpr Vec2 kPanelOffstage{375.6, -359.38};
// Exactly 500 below kToolHome. clear_away() sends panels here, and the tongs and retractors start
// from here.
inline constexpr Vec2 kToolOffstage{369.6, -354.87};

inline constexpr std::array<Vec2, 3> kCuts{{{386.4, 477.75}, {388.8, 486.76}, {391.2, 491.27}}};
// Full width and half height, for the tongs and the last cut. spread_tongs() grows both to full
// size in the same second, so they seem to open together.
inline constexpr Vec2 kHalfHeight{1, 0.5};

inline constexpr std::string_view kSuccessBurst = "Back_Level_Button.plist";

/// The nodes of the scene, added in this order.
struct Layout {
  // Has to come first, because the initializers and helpers below add to it. It is a reference, so
  // the layer must outlive the Layout.
  Node& layer;

  Sprite* baby_born_bg = layer.add_sprite("baby_born_bg.png", kCentre);
  Sprite* baby_born_char = layer.add_sprite("baby_born_char.png", kCentre);
  Sprite* baby_born_eyewhite =
      layer.add_sprite("baby_born_eyewhite.png", {364.8, 829.3}, {.scale = 0.45});
  Sprite* baby_born_eye = layer.add_sprite("baby_born_eye.png", {364.8, 825.69}, {.scale = 0.4});
  Sprite* baby_born_main_cha = layer.add_sprite("baby_born_main_cha.png", {386.4, 594.93});
  Sprite* baby_born_eyelash =
      layer.add_sprite("baby_born_eyelash.png", {364.8, 826.59}, {.scale = 0.37});
  Sprite* baby_born_hair = layer.add_sprite("baby_born_hair.png", {381.6, 788.73}, {.scale = 0.9});

  // The close-up, and the instrument tray
  static constexpr Look kBeforeZoom{.scale = 0.4, .visible = false};
  Sprite* baby_born_cloth_bg =
      layer.add_sprite("baby_born_cloth_bg.png", {362.4, 522.82}, kBeforeZoom);
  Sprite* baby_born_cloth_cut_part_big =
      layer.add_sprite("baby_born_cloth_cut_part_big.png", {352.8, 480.45}, kBeforeZoom);
  // Its z is the base from which raise_over_tray() counts.
  Sprite* baby_born_plat = layer.add_sprite("baby_born_plat.png", {384, 174.87});

  // The preparation
  Sprite* nedal = layer.add_sprite("nedal.png", kNeedleHome);
  // Serves two tasks: it marks the place for the needle and then for the bandaid.
  Sprite* redRing = add_ring({166.8, 379.49});
  Sprite* bandaid_panel = layer.add_sprite("bandaid_panel.png", kPanelOffstage);
  // Many tools come as a pair like this: the panel is what lies on the tray, and the hidden sprite
  // is what the finger carries.
  Sprite* bandaid_use_ = layer.add_sprite("bandaid_use_.png", kToolHome, kHidden);
  Sprite* Injection_panel = layer.add_sprite("Injection_panel.png", kPanelOffstage);
  Sprite* redRing_2 = add_ring({420, 498.48});
  Sprite* Injection_use_1 = layer.add_sprite("Injection_use_1.png", kToolHome, kHidden);
  Sprite* baby_born_mask_panel = layer.add_sprite("baby_born_mask_panel.png", {326.4, -419.77});
  Sprite* baby_born_mask_use = layer.add_sprite("baby_born_mask_use.png", kMaskHome, kHidden);
  Sprite* baby_born_cloth_panel = layer.add_sprite("baby_born_cloth_panel.png", kPanelOffstage);
  Sprite* baby_born_cloth_use =
      layer.add_sprite("baby_born_cloth_use.png", {364.8, 541.75}, kHidden);

  // The operation
  Sprite* maker_panel = layer.add_sprite("maker_panel.png", kPanelOffstage);
  ProgressBar* Markerline = add_line("Markerline.png");
  ProgressBar* Markerline_2 = add_guide_line();
  Sprite* maker_use = layer.add_sprite("maker_use.png", kToolHome, kHidden);
  Sprite* scalpel_panel = layer.add_sprite("scalpel_panel.png", kPanelOffstage);
  ProgressBar* red_line = add_line("red_line.png");
  Sprite* scalpel_use = layer.add_sprite("scalpel_use.png", kToolHome, kHidden);
  // Used as stages. The first two appear one after the other when the scalpel is done;
  // spread_tongs() then hides them and shows the third.
  std::array<Sprite*, 3> cut = add_sprites(layer, "cut_%d.png", kCuts, kHidden);
  Sprite* body_part_3 = layer.add_sprite("body_part_3.png", {393.6, 489.46}, kHidden);
  // The tongs and both retractors have no panel, so they start visible but below the screen, and
  // the same sprite slides in and is carried.
  Sprite* tongs_use = layer.add_sprite("tongs_use.png", kToolOffstage);
  Sprite* cuter_use_l = layer.add_sprite("cuter_use_l.png", kToolOffstage);
  Sprite* cuter_use_r = layer.add_sprite("cuter_use_r.png", kToolOffstage);

  // The delivery
  Sprite* baby_born_black_bg = layer.add_sprite("baby_born_black_bg.png", kCentre, kHidden);
  Sprite* watch = layer.add_sprite("watch.png", {-623.2, 403.83});
  Sprite* baby_born_Cloth1 = layer.add_sprite("baby_born_Cloth1.png", {1363.6, 360.56});
  Sprite* baby_born_baby = layer.add_sprite("baby_born_baby.png", {1379.2, 523.72});
  // Both corners already lie in their folded places, so a fold only has to show them.
  Sprite* baby_born_cloth_l = layer.add_sprite("baby_born_cloth_l.png", {306, 335.32}, kHidden);
  Sprite* baby_born_cloth_r = layer.add_sprite("baby_born_cloth_r.png", {400.8, 332.62}, kHidden);
  Sprite* baby_born_hand = layer.add_sprite("baby_born_hand.png", {1496.8, 375.89}, {.z = 10});

  // Stands in for the tip of a tool: reach() takes it with an offset from the finger, such as
  // kMarkerTip at -110 by 50, and the result is tested against the start of a line.
  Sprite* probe =
      layer.add_sprite("CloseNormal.png", {526.42, 96}, {.scale = 0.7, .visible = false});

 private:
  Sprite* add_ring(Vec2 position) const {
    Sprite* ring = layer.add_sprite("redRing.png", position, {.scale = 0.6, .visible = false});
    // Started once here, so pick_up() and drop() only have to show and hide the ring.
    ring->run(forever(rotate_to(720, 3s)));
    return ring;
  }

  ProgressBar* add_line(std::string_view image) const {
    // Anchored at the corner, with one position for all three lines, so the guide, the marker's
    // line and the red line cover each other exactly.
    return layer.add<ProgressBar>({200.4, 466.93}, {.anchor = {0, 0}}, image,
                                  ProgressBar::Fill::FromTopLeft);
  }

  // The same picture as Markerline, but full from the start and at opacity 150 of 255. It is the
  // faint line to follow, while trace_line() fills the real one over it.
  ProgressBar* add_guide_line() const {
    ProgressBar* line = add_line("Markerline.png");
    line->set_percent(100);
    line->set_opacity(150);
    line->hide();
    return line;
  }
};

// The hint hand's ways. A task sets the next task's hint as it ends.
inline constexpr HintPath kNeedleToArm{{310.8, 111.77}, {112.8, 370.48}};
inline constexpr HintPath kBandaidToArm{{243.6, 126.2}, {108, 364.17}};
// The syringe comes between the bandaid and the mask but has no path here; its Tool gets an empty
// one.
inline constexpr HintPath kMaskToFace{{286.8, 129.8}, {294, 742.76}};
inline constexpr HintPath kDrapeToBelly{{280.8, 125.3}, {297.6, 457.92}};
inline constexpr HintPath kMarkerToLine{{316.8, 125.3}, {152.4, 472.34}};
inline constexpr HintPath kScalpelToLine{{319.2, 121.69}, {152.4, 476.85}};
inline constexpr HintPath kTongsToCut{{326.4, 126.2}, {352.8, 469.63}};
inline constexpr HintPath kLeftRetractorToCut{{302.4, 125.3}, {313.2, 500.28}};
inline constexpr HintPath kRightRetractorToCut{{302.4, 124.39}, {344.4, 439.89}};

}  // namespace quillobar::birth
