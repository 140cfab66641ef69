// From launch to the main menu, and the bridges that both use.
#include "app/game_application.h"
#include "app/shared_state.h"
#include "bridge/plumera.h"
#include "support/play_through.h"
#include "support/scratch_folder.h"

namespace quillobar {
namespace {
using enum Event::Kind;

// Only the exact answer "YES" gives the short splash: "yes", or "YES" with a newline after it,
// takes as long as no answer, 62.2 s against 8.15 s. The early tap and key must neither skip the
// splash nor end the game.
TEST(Splash, TakesAMinuteUnlessAnInterstitialIsLoaded) {
  for (const auto& [answer, time] :
       {std::pair{"YES", 8.15s}, {"", 62.2s}, {"yes", 62.2s}, {"YES\n", 62.2s}}) {
    Child child;
    child.answer("isLoadinterstitialAd", answer);
    child.tap({384, 512});
    child.press_key();
    // Asked for then, it comes up with the next frame.
    EXPECT_NEAR(child.wait_for_scene("main_screen", 70s).count(), (time + Player::kFrame).count(),
                0.001)
        << answer;
    EXPECT_THAT(child.names_of(Sound),
                ElementsAre("woosh-03.mp3", "woosh-03.mp3", "Chime.mp3", "panel_come.mp3"));
  }
}

// At 8.1 s the splash is 0.05 s short of the earliest end tested above, so its pictures can still
// be measured. The car is due at x = 184 + 447.86 = 631.86, give or take 1.
TEST(Splash, TheLogoSettlesAndTheCarKeepsUpWithTheBar) {
  Child child;
  child.wait(8.1s);
  child.snapshot("0-shell-0-splash");
  EXPECT_THAT(Child::centre_of("Loading_logo_1.png"), IsAt(315, 840));
  EXPECT_NEAR(Child::centre_of("Loading_logo_2.png").y, 835, 15);
  EXPECT_NEAR(Child::centre_of("Loading_progres-car.png").x, 184 + 4.57 * 98, 1);
}

TEST(MainMenu, TellsTheHostInOrderAndSendsTheIconAdInPixels) {
  PlayerOptions options = usual_options();
  options.width = 1080;
  options.height = 1920;
  options.answers["isIconLoaded"] = "YES";
  Child child(options);
  child.wait_for_scene("main_screen");

  // ElementsAre fixes order and number, so a call that is dropped, moved or repeated once too
  // often fails here.
  EXPECT_THAT(child.names_of(Host),
              ElementsAre("PlumeraConsent", "isLoadinterstitialAd", "AppOpenMethod",
                          "showIconAd(0,1920,0,0)", "MoreCall(3)", "MoreCall(3)", "MoreCall(4)",
                          "MoreCall(4)", "isIconLoaded", "showIconAd(838,776,140,187)"));
  EXPECT_THAT(child.names_of(Music), ElementsAre("bgsound.mp3"));
  EXPECT_THAT(child.names_of(Missing), IsEmpty());
}

// Leading space, a plus sign and trailing letters are tolerated, so " +45s" reads as 45, and a
// negative number is kept. An answer that is empty, has no number or is too big for an int gives
// 60.
TEST(MainMenu, ReadsTheSecondsBetweenAdvertisementsLeniently) {
  for (const auto& [answer, seconds] : {std::pair{"", 60},
                                        {"45", 45},
                                        {" +45s", 45},
                                        {"-3", -3},
                                        {"soon", 60},
                                        {"99999999999", 60}}) {
    Child child;
    child.answer("MoreCall(4)", answer);
    child.wait_for_scene("main_screen");
    EXPECT_EQ(Firebase_NativeADTimeCount, seconds) << answer;
  }
}

TEST(MainMenu, AdvertisingButtonsAreBusyForAMomentAndAnyKeyEndsTheGame) {
  Child child;
  child.wait_for_scene("main_screen");
  child.forget_events();
  child.wait(0.9s);
  child.tap("zq_U-tube'.png");  // still sliding up
  // Eight taps go out in four rounds, but just four calls are expected from them, since the others
  // fall while the buttons are busy.
  for (const Seconds pause : {0.2s, 0.7s, 0.2s, 0.2s}) {
    child.wait(pause);
    child.tap("zq_More-Game.png");
    child.tap("zq_U-tube'.png");
  }
  child.tap("zq_CHAT1.png");
  child.snapshot("0-shell-1-menu");
  EXPECT_THAT(child.names_of(Host), ElementsAre("moreApps", "showSponsorAdsMethod", "moreApps",
                                                "showSponsorAdsMethod", "shareLink"));

  child.press_key();
  EXPECT_TRUE(child.engine().has_ended());
  EXPECT_EQ(child.events().back().kind, End);
}

// The scratch folder holds nothing but background5.mp3, so bgsound.mp3 is missing and no music
// plays when the tick runs.
TEST(ActivityTick, StartsTheSecondTuneWhenNoMusicPlays) {
  const ScratchFolder assets;
  std::filesystem::copy(std::filesystem::path(QUILLOBAR_ASSETS) / "background5.mp3", assets.path());
  PlayerOptions options = usual_options();
  options.assets = assets.path();
  Child child(options);
  EXPECT_THAT(child.names_of(Missing), Contains("bgsound.mp3"));

  auto& layer = dynamic_cast<Layer&>(*stage().top()->children().front());
  // Two ticks bring the counter to 2 but start the tune once, since the second finds it playing.
  GameApplication::GetBannerHeight(layer);
  GameApplication::GetBannerHeight(layer);
  EXPECT_THAT(child.names_of(Music), ElementsAre("background5.mp3"));
  EXPECT_EQ(NativeADTimeCount, 2);
}

TEST(Rewards, ReachOnlyAListenerThatIsStillRegisteredOnTheNextFrame) {
  struct Listener : PlumeraRewardListener {
    void onUserEarnedReward() override { ++rewards; }
    int rewards = 0;
  };
  Child child;
  Child::notify(Player::Reward::Loaded);
  EXPECT_TRUE(LockManage);

  auto listener = std::make_unique<Listener>();
  // Of the two rewards earned before the next frame, the listener gets one: this one is lost.
  Child::notify(Player::Reward::Earned);  // before anyone listens
  Plumera::setPlumeraRewardListener(listener.get());
  Child::notify(Player::Reward::Failed);
  Child::notify(Player::Reward::Earned);
  EXPECT_EQ(listener->rewards, 0);
  child.wait(Player::kFrame);
  EXPECT_EQ(listener->rewards, 1);

  Child::notify(Player::Reward::Earned);
  // The listener dies between the reward and its delivery, and the next frame has to pass without
  // calling the dead object.
  listener.reset();
  child.wait(Player::kFrame);
}

}  // namespace
}  // namespace quillobar
