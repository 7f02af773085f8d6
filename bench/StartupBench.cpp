// Start-up time of the real program: from its start to the first frame of the table, on SDL's dummy
// video and audio drivers, run RUNS times (default 10).
//   bench_startup [RUNS] [PROGRAM]   (arguments that start with "-", meant for the other benchmarks,
//   are passed over)
// The program announces that frame on stderr (YARLO_STARTUP=1) and then quits by itself.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int LIMIT_MS = 30000;
constexpr const char* ANNOUNCEMENT = "YARLO_STARTUP first table frame";

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One run: the milliseconds to the table's first frame, or a negative number when it never came.
double timeOneRun(const char* program) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<std::string> settings = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "YARLO_STARTUP=1",
                                         "ASAN_OPTIONS=detect_leaks=0"};
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "SDL_", 4) != 0 && std::strncmp(*e, "YARLO_", 6) != 0)
            env.push_back(*e);
    for (std::string& s : settings)
        env.push_back(s.data());
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t child = 0;
    const Clock::time_point start = Clock::now();
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, env.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(spawned));
        return -1;
    }
    double took = -1;
    std::string seen;
    char buffer[4096];
    for (;;) {
        const double elapsed = millisecondsSince(start);
        if (elapsed > LIMIT_MS)
            break;
        pollfd p = {pipeFds[0], POLLIN, 0};
        if (poll(&p, 1, int(LIMIT_MS - elapsed) + 1) <= 0)
            break;
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        seen.append(buffer, size_t(n));
        if (took < 0 && seen.find(ANNOUNCEMENT) != std::string::npos)
            took = millisecondsSince(start);
    }
    close(pipeFds[0]);
    // The pipe closes as the program ends; it may take a moment more to be reaped.
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, WNOHANG)) == 0 && millisecondsSince(start) < LIMIT_MS)
        usleep(1000);
    if (ended == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        std::fprintf(stderr, "the program did not end by itself:\n%s\n", seen.c_str());
        return -1;
    }
    if (took < 0)
        std::fprintf(stderr, "the program never showed the table:\n%s\n", seen.c_str());
    return took;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<const char*> plain;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] != '-')
            plain.push_back(argv[i]);
    const int runs = !plain.empty() ? std::max(1, std::atoi(plain[0])) : 10;
    const char* program = plain.size() > 1 ? plain[1] : YARLO_PROGRAM;
    std::vector<double> times;
    timeOneRun(program); // the first run only warms the file cache
    for (int i = 0; i < runs; ++i) {
        const double t = timeOneRun(program);
        if (t < 0)
            return 1;
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    std::printf("start-up to the first table frame over %d runs: min %.1f ms, median %.1f ms, max %.1f ms\n",
                runs, times.front(), times[times.size() / 2], times.back());
    return 0;
}
