/*
 * Starts a program through env and sends its two output streams to files in a scratch folder,
 * which can be read while it still runs. Everything about its end goes through has_ended(), which
 * reaps it once and keeps the status; signals are sent only after asking it.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <sstream>
#include <thread>

#include "engine/services/files.h"

namespace quillobar {

using namespace std::chrono_literals;

void wait_until(const std::string& what, const std::function<bool()>& happened) {
  const auto deadline = std::chrono::steady_clock::now() + 4min;
  while (!happened()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("never saw " + what);
    std::this_thread::sleep_for(50ms);
  }
}

Process::Process(std::vector<std::string> command) {
  command.insert(command.begin(), "env");
  // These point into the strings of `command`, which must not change before execvp(). The list has
  // to end with a null pointer.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  const auto output = logs_.path() / "output";
  const auto errors = logs_.path() / "errors";

  id_ = fork();
  if (id_ < 0) throw std::runtime_error("cannot start a process");
  // The parent is done here; the rest runs in the new process only.
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves nothing running
  dup2(creat(output.c_str(), 0600), STDOUT_FILENO);
  dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
  execvp(arguments[0], arguments.data());
  // Reached only if env could not be started. Unlike exit(), it runs none of the exit handlers
  // copied from the parent and flushes none of its buffers.
  _exit(127);
}

Process::~Process() {
  terminate();
  // A process can be reaped only once, so this is skipped if terminate() found it ended.
  if (!exit_status_) waitpid(id_, nullptr, 0);
}

bool Process::has_ended() {
  if (int status = 0; !exit_status_ && waitpid(id_, &status, WNOHANG) == id_) {
    // For example, an end by SIGKILL, which is 9, gives 137.
    exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exit_status_.has_value();
}

void Process::terminate() {
  // Once reaped, the id may belong to another process, so it must not be signalled any more.
  if (!has_ended()) ::kill(id_, SIGTERM);
}

void Process::kill() {
  if (!has_ended()) ::kill(id_, SIGKILL);
}

int Process::exit_status() {
  wait_until("the process end", [this] { return has_ended(); });
  return *exit_status_;
}

std::string Process::output() const { return engine::read_file(logs_.path() / "output"); }

std::vector<std::string> Process::error_lines() const {
  std::istringstream text(engine::read_file(logs_.path() / "errors"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return lines;
}

}  // namespace quillobar
