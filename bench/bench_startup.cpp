// Start-up of the tool against a bare Qt program: starts each as a fresh process, alternately,
// and takes the time from exec to the first expose of its window (the window system has mapped
// it) and to its first paint, as the preloaded firstpaint library reports them, and the CPU time
// by the first paint. Prints the medians and their ratios to the bare program's.
//
//   bench_startup [runs] [program...]
//
// runs defaults to 10 of each; the programs to the quor-config of this build. Builds of other
// commits can be named too, to measure them against the same yardstick in the same run. The
// children run under the platform plugin that QT_QPA_PLATFORM or DISPLAY give them: xcb under Xvfb
// (`xvfb-run -a bench_startup`) includes the connection to a display, as on a desktop.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kStampFd = 3;
constexpr int kPaintTimeoutMs = 20000;

struct Start
{
    double exposedMs; // wall clock
    double paintedMs; // wall clock
    double cpuMs;
};

std::int64_t nowNs()
{
    timespec t = {};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Starts `program` with the preload and waits for its first paint; the child is killed then.
std::optional<Start> startOnce(const std::string& program, const std::string& preload,
                               const std::string& workDir)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (std::string(*e).rfind("LD_PRELOAD=", 0) != 0)
            env.emplace_back(*e);
    }
    env.push_back("LD_PRELOAD=" + preload);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string arg0 = program;
    std::array<char*, 2> argv = {arg0.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], kStampFd);
    // Whatever the child prints would only mix with the figures.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());

    pid_t child = 0;
    const std::int64_t spawnedNs = nowNs();
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return std::nullopt;
    }

    std::array<std::int64_t, 3> stamps = {};
    pollfd ready = {fds[0], POLLIN, 0};
    const bool painted = poll(&ready, 1, kPaintTimeoutMs) == 1 &&
                         read(fds[0], stamps.data(), sizeof stamps) == sizeof stamps;
    close(fds[0]);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    if (!painted)
        return std::nullopt;
    return Start{double(stamps[0] - spawnedNs) / 1e6, double(stamps[1] - spawnedNs) / 1e6,
                 double(stamps[2]) / 1e6};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Series
{
    const char* name;
    std::string program;
    std::vector<double> exposedMs;
    std::vector<double> paintedMs;
    std::vector<double> cpuMs;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const QDir benchDir(QCoreApplication::applicationDirPath());
    const std::string preload = benchDir.filePath("libfirstpaint.so").toStdString();
    std::vector<Series> all;
    all.push_back({"bare Qt program", benchDir.filePath("bench_bare").toStdString(), {}, {}, {}});
    for (int i = 2; i < argc; ++i)
        all.push_back(
            {"quor-config", QFileInfo(argv[i]).absoluteFilePath().toStdString(), {}, {}, {}});
    if (all.size() == 1) {
        all.push_back({"quor-config",
                       QDir::cleanPath(benchDir.filePath("../quor-config")).toStdString(),
                       {},
                       {},
                       {}});
    }

    // The tool reads its settings file from the working directory: give it an empty one.
    QTemporaryDir workDir;
    if (!workDir.isValid())
        return 1;
    const std::string dir = workDir.path().toStdString();

    // One start of each first, unmeasured, so that all find their files in the page cache.
    for (const Series& s : all) {
        if (!startOnce(s.program, preload, dir)) {
            std::fprintf(stderr, "%s did not paint: %s\n", s.name, s.program.c_str());
            return 1;
        }
    }
    for (int i = 0; i < runs; ++i) {
        for (Series& s : all) {
            const std::optional<Start> start = startOnce(s.program, preload, dir);
            if (!start) {
                std::fprintf(stderr, "%s did not paint\n", s.name);
                return 1;
            }
            s.exposedMs.push_back(start->exposedMs);
            s.paintedMs.push_back(start->paintedMs);
            s.cpuMs.push_back(start->cpuMs);
        }
    }

    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty())
        platform = "default, DISPLAY=" + qgetenv("DISPLAY");
    std::printf("median of %d starts each (platform %s)\n", runs, platform.constData());
    std::printf("  %-16s%25s%25s%25s\n", "", "exec to first expose", "exec to first paint", "CPU");
    const Series& bare = all.front();
    for (const Series& s : all) {
        const auto figure = [&s, &bare](const std::vector<double> Series::*series) {
            const double ms = median(s.*series);
            if (&s == &bare)
                return std::printf("  %7.1f ms            ", ms);
            return std::printf("  %7.1f ms  ratio %5.2f", ms, ms / median(bare.*series));
        };
        std::printf("  %-16s", s.name);
        figure(&Series::exposedMs);
        figure(&Series::paintedMs);
        figure(&Series::cpuMs);
        std::printf("   %s\n", s.program.c_str());
    }
    return 0;
}
