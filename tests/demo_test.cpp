// SPDX-License-Identifier: MIT
// Runs the built complex-demo as a user would and checks what comes out.
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The program, after the emulator's words when it runs under one.
std::vector<std::string> demoCommand() { return {COMPLEX_DEMO_COMMAND}; }
constexpr const char* kExpectedOutput = "4+4i\n2-2i\n1+1i\n";

enum class Stdout : std::uint8_t { Pipe, DevFull, Closed };
enum class Stdin : std::uint8_t { DevNull, Closed };

struct Outcome {
  std::vector<std::string> writes;  // one entry per write the program made
  std::string output;               // all of standard output
  std::string errors;               // all of standard error
  int status = -1;                  // exit status, -1 when it did not exit
};

// Reads fd to its end. On a packet-mode pipe every read returns exactly one
// of the writer's writes, so the pieces show how the output was written.
std::vector<std::string> readPieces(int fd) {
  std::vector<std::string> pieces;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return pieces;
    }
    pieces.emplace_back(buffer.data(), static_cast<std::size_t>(got));
  }
}

std::string join(const std::vector<std::string>& pieces) {
  std::string all;
  for (const auto& piece : pieces) {
    all += piece;
  }
  return all;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  result.reserve(strings.size() + 1);
  for (auto& s : strings) {
    result.push_back(s.data());
  }
  result.push_back(nullptr);
  return result;
}

// Runs complex-demo with the given arguments, and with the given environment or,
// without one, this process's own. Standard output goes to a packet-mode pipe
// (still a pipe to the program, so it is buffered as any redirected output), to
// /dev/full, or is closed.
Outcome runDemo(const std::vector<std::string>& args,
                std::optional<std::vector<std::string>> env = std::nullopt,
                Stdout out = Stdout::Pipe, Stdin in = Stdin::DevNull) {
  std::array<int, 2> outPipe{};
  std::array<int, 2> errPipe{};
  if (::pipe2(outPipe.data(), O_CLOEXEC | O_DIRECT) != 0 ||
      ::pipe2(errPipe.data(), O_CLOEXEC) != 0) {
    ADD_FAILURE() << "pipe2 failed, errno " << errno;
    return {};
  }

  posix_spawn_file_actions_t actions{};
  posix_spawn_file_actions_init(&actions);
  if (in == Stdin::DevNull) {
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  } else {
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  }
  switch (out) {
    case Stdout::Pipe:
      posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
      break;
    case Stdout::DevFull:
      posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0);
      break;
    case Stdout::Closed:
      posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
      break;
  }
  posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);

  std::vector<std::string> command = demoCommand();
  command.insert(command.end(), args.begin(), args.end());
  std::vector<char*> argv = pointers(command);
  std::vector<char*> envp = env ? pointers(*env) : std::vector<char*>{};
  pid_t pid = 0;
  // posix_spawnp finds an emulator on this process's PATH, whatever env is.
  const int spawned = ::posix_spawnp(&pid, argv.front(), &actions, nullptr, argv.data(),
                                     env ? envp.data() : environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(outPipe[1]);
  ::close(errPipe[1]);

  Outcome run;
  if (spawned != 0) {
    ADD_FAILURE() << "cannot start " << command.front() << ", error " << spawned;
  } else {
    run.writes = readPieces(outPipe[0]);
    run.output = join(run.writes);
    run.errors = join(readPieces(errPipe[0]));
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ::close(outPipe[0]);
  ::close(errPipe[0]);
  return run;
}

struct Invocation {
  const char* name;
  std::vector<std::string> args;
  std::optional<std::vector<std::string>> env;
  Stdin in;
};

TEST(ComplexDemoOnLinux, PrintsTheThreeLinesWhateverItIsGiven) {
  const std::vector<Invocation> invocations = {
      {"no arguments", {}, std::nullopt, Stdin::DevNull},
      {"arguments", {"--help", "-v", "", "1+1i", "two words"}, std::nullopt, Stdin::DevNull},
      {"empty environment", {}, std::vector<std::string>{}, Stdin::DevNull},
      {"foreign locale",
       {},
       std::vector<std::string>{"LC_ALL=de_DE.UTF-8", "LANG=fr_FR.UTF-8", "POSIXLY_CORRECT=1"},
       Stdin::DevNull},
      {"standard input closed", {"-"}, std::nullopt, Stdin::Closed},
  };
  for (const auto& invocation : invocations) {
    SCOPED_TRACE(invocation.name);
    const Outcome run = runDemo(invocation.args, invocation.env, Stdout::Pipe, invocation.in);
    EXPECT_EQ(run.output, kExpectedOutput);
    EXPECT_EQ(run.errors, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST(ComplexDemoOnLinux, WritesEachLineAsItIsFinished) {
  const Outcome run = runDemo({});
  EXPECT_EQ(run.writes, (std::vector<std::string>{"4+4i\n", "2-2i\n", "1+1i\n"}));
}

TEST(ComplexDemoOnLinux, ReportsAnOutputThatCannotBeWritten) {
  struct Case {
    const char* name;
    Stdout out;
    const char* message;
  };
  const auto cases = std::to_array<Case>({
      {"full device", Stdout::DevFull, "complex-demo: write error: No space left on device\n"},
      {"closed", Stdout::Closed, "complex-demo: write error: Bad file descriptor\n"},
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome run = runDemo({}, std::nullopt, c.out);
    EXPECT_EQ(run.errors, c.message);
    EXPECT_EQ(run.status, 1);
  }
}

}  // namespace
