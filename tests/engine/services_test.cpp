/*
 * Exercises the sound calls and the store of saved values. The sound tests start, pause and resume
 * through audio(), let the player's clock run, and read back what is audible. The storage tests
 * work on scratch folders and look at the files from outside. A Store writes its changes on save()
 * or as it is destroyed, so the blocks and temporaries in the tests decide when a write falls.
 * Where warnings matter, stderr is captured and its newlines are counted, one to a warning.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <optional>

#include "engine/engine_test.h"
#include "engine/services/files.h"

namespace quillobar {
namespace {
namespace fs = std::filesystem;

using Sounds = EngineTest;

TEST_F(Sounds, ResumeAllWakesOnlyWhatPauseAllStopped) {
  audio().loop("a.mp3");
  const SoundId paused = audio().loop("b.mp3");
  // Before pause_all, a.mp3 plays, b.mp3 is paused by its id and c.mp3 was started paused. Of the
  // three, resume_all may wake just a.mp3; the others wait for a resume of their own.
  audio().pause(paused);
  audio().loop_paused("c.mp3");
  audio().pause_all();
  EXPECT_THAT(audio().audible_loops(), IsEmpty());

  audio().resume_all();
  // Waking after resume_all waits for the next frame, whereas the resume by id further down is
  // heard at once.
  EXPECT_THAT(audio().audible_loops(), IsEmpty()) << "before the next frame";
  player.wait(Player::kFrame);
  EXPECT_THAT(audio().audible_loops(), ElementsAre("a.mp3"));
  audio().resume(paused);
  EXPECT_THAT(audio().audible_loops(), ElementsAre("a.mp3", "b.mp3"));
}

TEST_F(Sounds, AnIdThatIsOverNeverReachesAnotherSound) {
  const SoundId over = audio().loop("a.mp3");
  audio().stop_all();
  audio().loop("b.mp3");
  // b.mp3 starts after a.mp3 has ended. If it were given the old id again, the pause and stop here
  // would silence it.
  for (const SoundId id : {over, SoundId::None}) {
    audio().resume(id);
    audio().pause(id);
    audio().stop(id);
  }
  EXPECT_THAT(audio().audible_loops(), ElementsAre("b.mp3"));
}

TEST_F(Sounds, AnEffectIsHeardForAsLongAsItsFilePlaysAndHeldTimeDoesNotCount) {
  // A hundred frames of MPEG 1 layer III at 128 kb/s and 44.1 kHz, after one that only describes
  // the rest: 2.61 s.
  std::string file = std::string("\xff\xfb\x90\x00", 4) + "Info" + std::string(409, '\0');
  // A frame is 4 header bytes and 413 of body, 417 in all: 144 * 128000 / 44100, rounded down. It
  // holds 1152 samples, about 26.1 ms. The describing frame has the same length (4 + 4 + 409), so
  // the next header lies where a reader of frames looks for it.
  for (int frame = 0; frame < 100; ++frame) {
    file += std::string("\xff\xfb\x90\x00", 4) + std::string(413, '\0');
  }
  folder.write("long.mp3", file);
  audio().play("long.mp3");
  audio().play("a.mp3");  // no frames, so over at once
  audio().loop("b.mp3");
  player.wait(2s);
  EXPECT_THAT(audio().audible(), ElementsAre("long.mp3", "b.mp3"));

  audio().pause_all();
  player.wait(1s);
  EXPECT_THAT(audio().audible(), IsEmpty());
  audio().resume_all();
  // Without this frame the sounds would go into the background still paused, since resume_all
  // takes effect a frame later. Unlike pause_all, the background leaves held sounds in audible().
  player.wait(Player::kFrame);
  player.enter_background();
  player.wait(1s);
  EXPECT_THAT(audio().audible(), ElementsAre("long.mp3", "b.mp3")) << "held, to be heard again";
  player.enter_foreground();

  // Heard so far are 2 s and the frame after resume_all; the two held seconds do not count. With
  // 0.55 s more that is just short of 2.61 s, and the 0.1 s after it goes past the end.
  player.wait(0.55s);
  EXPECT_THAT(audio().audible(), ElementsAre("long.mp3", "b.mp3"));
  player.wait(0.1s);
  EXPECT_THAT(audio().audible(), ElementsAre("b.mp3"));
}

TEST_F(Sounds, VolumesCapAtOne) {
  // A device that makes no sound and keeps just the volumes it was last given, music as x and
  // effects as y.
  struct Device : AudioDevice {
    bool load_effect(const std::string&, const std::string&) override { return false; }
    void start(SoundId, const std::string&, Playing) override {}
    void set_paused(SoundId, bool) override {}
    void stop(SoundId) override {}
    bool is_over(SoundId) const override { return true; }
    bool start_music(std::string) override { return false; }
    void set_volumes(float music, float effects) override { volumes = {music, effects}; }
    void set_suspended(bool) override {}
    Vec2 volumes;
  } device;
  Observer nobody;
  // The temporary Audio refers to device and nobody, so both are declared before it. 0.4 passes
  // unchanged and 1.2 is cut to 1.
  Audio(device, assets(), nobody).set_volumes(0.4, 1.2);
  EXPECT_EQ(device.volumes, (Vec2{0.4, 1}));
}

TEST(Storage, ValuesOutlastTheRunAndAreWrittenOnlyAfterAChange) {
  const ScratchFolder scratch;
  // Neither folder exists yet, so the store has to make both before it can write.
  const fs::path folder = scratch.path() / "not" / "there";
  {
    // Nothing calls save() in this block. The values reach the file when the store is destroyed at
    // its end.
    Store store(folder);
    store.set_int("count", -7);
    store.set_bool("flag", true);
    EXPECT_FALSE(fs::exists(folder / "progress.json")) << "setting does not write";
  }

  Store store(folder);
  EXPECT_EQ(store.get_int("count"), -7);
  EXPECT_TRUE(store.get_bool("flag"));
  EXPECT_EQ(store.get_int("absent"), 0);

  // With the file gone, a write would show. Setting -7 over -7 is no change, so save() must not
  // bring the file back.
  fs::remove(folder / "progress.json");
  store.set_int("count", -7);
  store.save();
  EXPECT_FALSE(fs::exists(folder / "progress.json"));
}

TEST(Storage, AStoreOnAFolderInUseNeitherReadsNorWritesThereAndSaysSo) {
  const ScratchFolder scratch;
  const fs::path file = scratch.path() / "progress.json";
  scratch.write("progress.json", R"({"bools": {}, "ints": {"count": 3}})");
  // Kept in an optional so that reset() can end this store, and its hold on the folder, in the
  // middle of the test.
  std::optional<Store> first(std::in_place, scratch.path());
  first->set_int("count", 4);
  first->save();
  const std::string kept = read_file(file);

  testing::internal::CaptureStderr();
  for (int tries = 1; tries <= 2; ++tries) {
    Store second(scratch.path());
    // The file holds 4 by now, so 0 shows that the refused store started empty instead of reading
    // it.
    EXPECT_EQ(second.get_int("count"), 0) << "read";
    second.set_int("count", 9);
    second.set_bool("flag", true);
    // A refused store has changes to write both here and when it is destroyed, yet warns once in
    // its life: two tries, two lines.
    second.save();
  }
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::ranges::count(warnings, '\n'), 2);
  EXPECT_THAT(warnings, testing::HasSubstr("already running on " + scratch.path().string()));
  EXPECT_EQ(read_file(file), kept);

  // The first keeps the folder though others have tried it, and lets go of it as it goes.
  first->set_int("count", 5);
  first->save();
  first.reset();
  // This temporary gets the folder because reset() let go of it, and it is destroyed before the
  // entries are counted. The one entry left is progress.json.
  EXPECT_EQ(Store(scratch.path()).get_int("count"), 5);
  EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 1) << "a lock left behind";
}

TEST(Storage, ADamagedFileIsSetAsideAndNeverOverwritten) {
  const ScratchFolder scratch;
  int number = 0;
  // Several cases hold a 3 that could be read by itself, so getting 0 shows that the file is
  // refused as a whole. 4294967299 is 2^32 + 3 and would turn into 3 if cut to 32 bits.
  for (const std::string damage :
       {"", R"({"bools": {}, "ints": {"count": 3)", "\xff\xfe junk", "[3]", R"({"count": 3})",
        R"({"bools": {}, "ints": {"count": "3"}})", R"({"bools": {}, "ints": {"count": 3.5}})",
        R"({"bools": {}, "ints": {"count": 4294967299}})",
        R"({"bools": {"flag": 1}, "ints": {"count": 3}})"}) {
    scratch.write("progress.json", damage);
    Store store(scratch.path());
    EXPECT_EQ(store.get_int("count"), 0) << damage;
    // A change makes save() really write a new progress.json, which must not touch the copy set
    // aside.
    store.set_int("count", 1);
    store.save();

    // The folder is shared by the rounds and earlier copies stay, so the nth damaged file ends up
    // under number n.
    const fs::path refuge = scratch.path() / ("progress.json.damaged-" + std::to_string(++number));
    EXPECT_TRUE(fs::exists(refuge));
    EXPECT_EQ(read_file(refuge), damage);
  }
}

TEST(Storage, ADamagedFileIsSetAsideOnlyUnderANameThatNothingHas) {
  const ScratchFolder scratch;
  const ScratchFolder outside;
  const auto refuge = [&](int number) {
    return scratch.path() / ("progress.json.damaged-" + std::to_string(number));
  };
  // Neither link leads to a file, yet each holds its name.
  fs::create_symlink(outside.path() / "gone", refuge(1));
  // This link leads to itself, so following it fails, while the first leads to a name that does
  // not exist. Only a look at the links themselves shows both numbers as taken, and the junk then
  // goes to number 3.
  fs::create_symlink(refuge(2).filename(), refuge(2));
  scratch.write("progress.json", "junk");

  EXPECT_EQ(Store(scratch.path()).get_int("count"), 0);
  EXPECT_EQ(read_file(refuge(3)), "junk");
  // read_symlink gives the stored target without following it, which shows that both links are
  // still there and unchanged.
  EXPECT_EQ(fs::read_symlink(refuge(1)), outside.path() / "gone");
  EXPECT_EQ(fs::read_symlink(refuge(2)), refuge(2).filename());
}

TEST(Storage, AFileThatCannotBeReadIsLeftAsItIsAndNeverOverwritten) {
  const ScratchFolder scratch;
  const fs::path file = scratch.path() / "progress.json";
  // Unreadable to root too: a folder cannot be read, nor a link in a circle opened, and a pipe must
  // not be waited on.
  std::vector<std::pair<std::string, std::function<void()>>> unreadable{
      {"a folder", [&] { fs::create_directory(file); }},
      {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); }},
      {"a link in a circle", [&] { fs::create_symlink(file.filename(), file); }},
  };
  // Root may read a file whatever its permissions, so for root this case would not be unreadable.
  if (geteuid() != 0) {
    unreadable.emplace_back("a file that may not be read", [&] {
      scratch.write("progress.json", R"({"bools": {}, "ints": {"count": 3}})");
      fs::permissions(file, fs::perms::none);
    });
  }
  // Inode number, type and permissions, taken with lstat so that a link is described and not what
  // it leads to. If they are equal before and after, the thing was neither replaced nor given
  // other permissions.
  const auto identity = [&] {
    struct stat facts {};
    EXPECT_EQ(lstat(file.c_str(), &facts), 0);
    return std::pair(facts.st_ino, facts.st_mode);
  };
  for (const auto& [name, make] : unreadable) {
    SCOPED_TRACE(name);
    make();
    const auto before = identity();
    testing::internal::CaptureStderr();
    {
      Store store(scratch.path());
      EXPECT_EQ(store.get_int("count"), 0);
      store.set_int("count", 1);
      store.save();
      // Left unsaved on purpose, so the destructor has something to write too. The save and the
      // destruction together still give one warning.
      store.set_int("count", 2);
    }
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(warnings, '\n'), 1);
    EXPECT_THAT(warnings, testing::HasSubstr("cannot be read"));
    EXPECT_EQ(identity(), before) << "replaced";
    EXPECT_EQ(std::distance(fs::directory_iterator(scratch.path()), {}), 1) << "set aside";
    // Each make() needs the name to be free. remove_all takes the folder as well as the others,
    // and removes a link without following it.
    fs::remove_all(file);
  }
}

TEST(Storage, SavingNeverWritesThroughWhatLiesAtTheDraftsName) {
  const ScratchFolder scratch;
  const ScratchFolder outside;
  outside.write("target", "kept");
  const fs::path draft = scratch.path() / "progress.json.new";
  const std::vector<std::pair<std::string, std::function<void()>>> planted{
      {"a draft that a killed writer left", [&] { scratch.write(draft.filename(), "{\"ints\""); }},
      {"a link to a file", [&] { fs::create_symlink(outside.path() / "target", draft); }},
      {"a link to no file", [&] { fs::create_symlink(outside.path() / "new", draft); }},
  };
  int count = 0;
  for (const auto& [name, plant] : planted) {
    SCOPED_TRACE(name);
    plant();
    // Made, changed and destroyed in one statement, so the write comes from the destructor. The
    // count differs from round to round, so an older file cannot pass for this one.
    Store(scratch.path()).set_int("count", ++count);

    EXPECT_EQ(Store(scratch.path()).get_int("count"), count);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(scratch.path() / "progress.json")));
    // symlink_status does not follow links. A plain exists() would also call the name free while a
    // link to no file still lay there.
    EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    // A draft written through the planted links would have changed target or created new.
    EXPECT_EQ(read_file(outside.path() / "target"), "kept");
    EXPECT_FALSE(fs::exists(outside.path() / "new"));
  }
}

TEST(Storage, ALinkAtTheFilesNameIsReadThenReplacedByAFileAndThatIsSaid) {
  const ScratchFolder scratch;
  const ScratchFolder outside;
  const fs::path file = scratch.path() / "progress.json";
  const std::string linked = R"({"bools": {}, "ints": {"count": 3}})";
  outside.write("linked.json", linked);
  const struct {
    fs::path target;
    int count;
  } cases[] = {{outside.path() / "linked.json", 3}, {outside.path() / "gone.json", 0}};
  for (const auto& [target, count] : cases) {
    SCOPED_TRACE(target);
    // Takes away the plain file that the round before left, as create_symlink fails on a name in
    // use.
    fs::remove(file);
    fs::create_symlink(target, file);
    testing::internal::CaptureStderr();
    {
      Store store(scratch.path());
      EXPECT_EQ(store.get_int("count"), count);
      // The first save replaces the link and says so. The second finds a plain file, so the
      // warnings stay at one line.
      for (const int later : {7, 8}) {
        store.set_int("count", later);
        store.save();
      }
    }
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(warnings, '\n'), 1);
    EXPECT_THAT(warnings, testing::AllOf(testing::HasSubstr(file.string() + " was a link to " +
                                                            target.string()),
                                         testing::HasSubstr("now a file")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(Store(scratch.path()).get_int("count"), 8);
  }
  EXPECT_EQ(read_file(outside.path() / "linked.json"), linked);
  EXPECT_FALSE(fs::exists(outside.path() / "gone.json"));
}

TEST(Storage, AFolderThatCannotBeWrittenWarnsOnceAndNamesWhatIsInTheWay) {
  const ScratchFolder scratch;
  scratch.write("a file", "");
  // A folder at the draft's name blocks the draft, though the folder around it can be written. In
  // the other case a plain file stands where a folder would have to be.
  fs::create_directories(scratch.path() / "folder" / "progress.json.new");
  const struct {
    fs::path folder;
    std::string said;
  } cases[] = {
      {scratch.path() / "a file" / "folder",
       "cannot write in " + (scratch.path() / "a file" / "folder").string() + ";"},
      {scratch.path() / "folder", "cannot write in " + (scratch.path() / "folder").string() + ": " +
                                      (scratch.path() / "folder/progress.json.new").string() +
                                      " is in the way;"},
  };
  for (const auto& [folder, said] : cases) {
    Store store(folder);
    // Capturing starts after the store is made, so the one line comes from saving. Three different
    // values make three attempts at writing.
    testing::internal::CaptureStderr();
    for (int count = 1; count <= 3; ++count) {
      store.set_int("count", count);
      store.save();
    }
    const std::string warnings = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::ranges::count(warnings, '\n'), 1);
    EXPECT_THAT(warnings, testing::HasSubstr(said));
    // Values are kept in memory even though none could be written.
    EXPECT_EQ(store.get_int("count"), 3);
  }
}

}  // namespace
}  // namespace quillobar
