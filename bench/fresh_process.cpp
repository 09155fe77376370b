// Writes each large part in a process of its own, as a translator does, beside a plain write of a
// file of the same size in another fresh process, and prints the ratios. A process that has just
// started pays for every page it touches; a benchmark that repeats in one process does not.
//
//   tvx_fresh [--runs N] [CASE...]     CASE: lines, mesh, empty, one-line, add, over (all by
//                                      default)
//
// Each measurement is the best of N runs (3), the part's and the plain writes' taken in turn. The
// time runs from the first call to the closing of the file; the pages and the instructions are
// counted over the same stretch, and the peak is the whole process's. `add` adds components that
// are read from disk to an empty part, against the same part without them; `over` saves over a
// file with a second name, which is written over, against a save that replaces the file.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/perf_event.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "sheet.h"
#include "tvx/tvx.h"

namespace Tessra {
namespace {

// What one process measured over its work.
struct Counts {
  double milliseconds = 0;
  int64_t pageFaults = 0;
  int64_t peakKilobytes = 0;   // VmHWM, of the whole process
  int64_t startKilobytes = 0;  // VmRSS when the work began: the caller's own data
  int64_t instructions = -1;   // in user space; -1 where they cannot be counted
};

// Counts the instructions of this process in user space, where the machine lets it.
class InstructionCounter {
 public:
  InstructionCounter() {
    perf_event_attr attributes{};
    attributes.size = sizeof attributes;
    attributes.type = PERF_TYPE_HARDWARE;
    attributes.config = PERF_COUNT_HW_INSTRUCTIONS;
    attributes.disabled = 1;
    attributes.exclude_kernel = 1;
    attributes.exclude_hv = 1;
    descriptor_ = static_cast<int>(syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0));
  }
  InstructionCounter(const InstructionCounter&) = delete;
  InstructionCounter& operator=(const InstructionCounter&) = delete;
  ~InstructionCounter() {
    if (descriptor_ >= 0) close(descriptor_);
  }

  void Start() const {
    if (descriptor_ >= 0) ioctl(descriptor_, PERF_EVENT_IOC_ENABLE, 0);
  }
  int64_t Stop() const {
    int64_t count = -1;
    if (descriptor_ < 0) return -1;
    ioctl(descriptor_, PERF_EVENT_IOC_DISABLE, 0);
    return read(descriptor_, &count, sizeof count) == sizeof count ? count : -1;
  }

 private:
  int descriptor_ = -1;
};

int64_t StatusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field)) return std::strtoll(line.c_str() + field.size(), nullptr, 10);
  }
  return 0;
}

int64_t PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt + usage.ru_majflt;
}

// Runs `work` and prints what it cost, for the parent to read. False when the work failed.
bool MeasureAndReport(auto&& work) {
  const InstructionCounter instructions;
  Counts counts;
  counts.startKilobytes = StatusKilobytes("VmRSS:");
  const int64_t faults = PageFaults();
  instructions.Start();
  const auto start = std::chrono::steady_clock::now();
  const bool succeeded = work();
  const auto end = std::chrono::steady_clock::now();
  counts.instructions = instructions.Stop();
  counts.pageFaults = PageFaults() - faults;
  counts.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
  counts.peakKilobytes = StatusKilobytes("VmHWM:");
  if (!succeeded) return false;
  std::printf(
      "%.4f %lld %lld %lld %lld\n", counts.milliseconds, static_cast<long long>(counts.pageFaults),
      static_cast<long long>(counts.peakKilobytes), static_cast<long long>(counts.startKilobytes),
      static_cast<long long>(counts.instructions));
  return true;
}

enum class Kind { kLines, kMesh, kMeshWithoutNormals, kEmpty };

// The caller's mesh is made before the measuring starts.
bool WritePart(std::string path, Kind kind, int version, int64_t count) {
  std::optional<Sheet> sheet;
  if (kind == Kind::kMesh || kind == Kind::kMeshWithoutNormals) sheet.emplace(count);
  return MeasureAndReport([&] {
    unsigned int part = 0, tag = 0;
    TVX_ERROR error = TVX_CreateFile(path.data(), version, TVX_MILLIMETERS, part, true);
    if (sheet) {
      if (!error) error = sheet->Create(kind == Kind::kMesh);
    } else if (kind == Kind::kLines) {
      for (int64_t i = 0; i < count && !error; ++i) {
        const auto x = static_cast<double>(i);
        error = TVX_CreateLine({{x, 0, 0}, {x, 1, 1}}, &tag);
      }
    }
    const TVX_ERROR closing = TVX_CloseAllFiles();
    return !error && !closing;
  });
}

// Adds each child `count` times, in turn, to a new part of code 47 that is then saved.
bool WriteAssembly(std::string path, const std::vector<std::string>& children, int64_t count) {
  return MeasureAndReport([&] {
    double origin[3] = {};
    double axes[6] = {1, 0, 0, 0, 1, 0};
    unsigned int part = 0, tag = 0;
    TVX_ERROR error = TVX_CreateFile(path.data(), TVX_VERSION_NX2412, TVX_MILLIMETERS, part, true);
    for (int64_t i = 0; i < count && !error; ++i) {
      for (const std::string& child : children) {
        if (!error) {
          error = TVX_ASSEM_AddPartToAssembly(part, const_cast<char*>(child.c_str()), nullptr,
                                              nullptr, origin, axes, 1, tag, true);
        }
      }
    }
    const TVX_ERROR closing = TVX_CloseAllFiles();
    return !error && !closing;
  });
}

// The least that writing the file can cost: a buffer of its size, filled and written. A save also
// flushes the file to the disk before it replaces the old one, and then the folder; `flushed`
// does the same, so that the two ratios tell the library's own cost from that of the flushes.
bool WritePlain(const std::string& path, size_t size, bool flushed) {
  return MeasureAndReport([&] {
    const std::vector<uint8_t> bytes(size, 1);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    bool written = std::fwrite(bytes.data(), 1, size, file) == size;
    if (flushed) {
      written = written && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
      const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY);
      written = written && folder >= 0 && fsync(folder) == 0;
      if (folder >= 0) close(folder);
    }
    return std::fclose(file) == 0 && written;
  });
}

// ---- The parent, which starts the measured processes.

// Runs this program with the arguments and reads the counts that it prints.
std::optional<Counts> RunFresh(const std::vector<std::string>& arguments) {
  int output[2];
  if (pipe(output) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    close(output[1]);
    std::string name = "tvx_fresh";
    std::vector<char*> argv = {name.data()};
    for (const std::string& argument : arguments)
      argv.push_back(const_cast<char*>(argument.data()));
    argv.push_back(nullptr);
    execv("/proc/self/exe", argv.data());
    _exit(127);
  }
  close(output[1]);
  std::string text;
  char block[256];
  for (ssize_t n; (n = read(output[0], block, sizeof block)) > 0;) text.append(block, n);
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  Counts counts;
  long long faults = 0, peak = 0, start = 0, instructions = 0;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      std::sscanf(text.c_str(), "%lf %lld %lld %lld %lld", &counts.milliseconds, &faults, &peak,
                  &start, &instructions) != 5) {
    return std::nullopt;
  }
  counts.pageFaults = faults;
  counts.peakKilobytes = peak;
  counts.startKilobytes = start;
  counts.instructions = instructions;
  return counts;
}

// The best of each count; they come from separate runs.
void KeepBest(std::optional<Counts>& best, const Counts& counts) {
  if (!best) {
    best = counts;
    return;
  }
  best->milliseconds = std::min(best->milliseconds, counts.milliseconds);
  best->pageFaults = std::min(best->pageFaults, counts.pageFaults);
  best->peakKilobytes = std::min(best->peakKilobytes, counts.peakKilobytes);
  best->startKilobytes = std::min(best->startKilobytes, counts.startKilobytes);
  best->instructions = std::min(best->instructions, counts.instructions);
}

struct Case {
  const char* name;  // as the command line gives it
  const char* kind;  // as the measured process takes it
  int version;
  int64_t count;
  const char* label;
  double timeAim;  // times a plain write; 0 for none
  double peakAim;  // times the file's size; 0 for none
  double peakMegabytesAim = 0;
};

// clang-format off
constexpr Case kCases[] = {
  {"lines",    "lines", TVX_VERSION_NX2412, 1'000'000, "1,000,000 lines, code 47",            2.5, 1.8},
  {"lines",    "lines", TVX_VERSION_NX10,   1'000'000, "1,000,000 lines, code 32",            0,   0},
  {"lines",    "lines", TVX_VERSION_NX3,    1'000'000, "1,000,000 lines, code 21",            0,   0},
  {"mesh",     "mesh",  TVX_VERSION_NX2412, 2'000'000, "2,000,000 triangles, code 47",        3,   2},
  {"mesh",     "mesh",  TVX_VERSION_NX3,    2'000'000, "2,000,000 triangles, code 21",        0,   0},
  {"mesh",     "bare",  TVX_VERSION_NX2412, 2'000'000, "The same without normals, code 47",   0,   0},
  {"empty",    "empty", TVX_VERSION_NX3,    0,         "An empty part, code 21",              3,   0},
  {"empty",    "empty", TVX_VERSION_NX10,   0,         "An empty part, code 32",              3,   0},
  {"empty",    "empty", TVX_VERSION_NX2412, 0,         "An empty part, code 47",              3,   0},
  {"one-line", "lines", TVX_VERSION_NX2412, 1,         "One line, code 47",                   0,   0, 8},
};
// clang-format on

// Whether the figure meets its aim; nothing when it has none.
std::string Verdict(double figure, double aim, const char* unit = "") {
  if (aim == 0) return "";
  char text[48];
  std::snprintf(text, sizeof text, " (aim %g%s: %s)", aim, unit, figure <= aim ? "met" : "MISSED");
  return text;
}

bool RunCase(const Case& c, int runs, const std::string& folder) {
  const std::string part = folder + "/fresh.prt";
  const std::string plain = folder + "/plain.prt";
  std::optional<Counts> written, plainWritten, flushedWritten;
  size_t size = 0;
  for (int run = 0; run < runs; ++run) {
    const std::optional<Counts> counts =
        RunFresh({"--part", c.kind, std::to_string(c.version), std::to_string(c.count), part});
    if (!counts) return false;
    KeepBest(written, *counts);
    size = std::filesystem::file_size(part);
    const std::optional<Counts> plainCounts = RunFresh({"--plain", std::to_string(size), plain});
    if (!plainCounts) return false;
    KeepBest(plainWritten, *plainCounts);
    const std::optional<Counts> flushedCounts =
        RunFresh({"--plain", std::to_string(size), plain, "flushed"});
    if (!flushedCounts) return false;
    KeepBest(flushedWritten, *flushedCounts);
  }

  const double ratio = written->milliseconds / plainWritten->milliseconds;
  const double peak = static_cast<double>(written->peakKilobytes) / 1024;
  // What the part took, less the caller's own data.
  const double taken = static_cast<double>(written->peakKilobytes - written->startKilobytes) / 1024;
  const double takenRatio = taken * 1024 * 1024 / static_cast<double>(size);
  std::printf("%s: %zu bytes\n", c.label, size);
  std::printf("  time      %9.2f ms; plain write %.2f ms: %.2f times%s\n", written->milliseconds,
              plainWritten->milliseconds, ratio, Verdict(ratio, c.timeAim).c_str());
  std::printf("            plain write flushed as a save is %.2f ms: %.2f times\n",
              flushedWritten->milliseconds, written->milliseconds / flushedWritten->milliseconds);
  std::printf("  memory    peak %.1f MB%s, of which the part took %.1f MB: %.2f times the file%s\n",
              peak, Verdict(peak, c.peakMegabytesAim, " MB").c_str(), taken, takenRatio,
              Verdict(takenRatio, c.peakAim).c_str());
  std::printf("  faults    %9lld; plain write %lld\n", static_cast<long long>(written->pageFaults),
              static_cast<long long>(plainWritten->pageFaults));
  if (written->instructions >= 0) {
    std::printf("  instructions %.1f M; plain write %.1f M\n",
                static_cast<double>(written->instructions) / 1e6,
                static_cast<double>(plainWritten->instructions) / 1e6);
  } else {
    std::printf("  instructions cannot be counted on this machine\n");
  }
  std::fflush(stdout);
  return true;
}

// Components read from disk: what an add costs over the empty part that it is added to.
struct AddCase {
  const char* label;
  const char* child;  // "lines" for the large one, "small" for many small ones
  int version;
  int64_t count;                // adds of the child, or how many small children
  double timeAim = 0;           // times one add of the large child
  double peakMegabytesAim = 0;  // above the empty part's peak
};

// clang-format off
constexpr AddCase kAddCases[] = {
  {"One add of 1,000,000 lines, code 47",    "lines", TVX_VERSION_NX2412, 1,     0, 20},
  {"50 adds of the same, code 47",           "lines", TVX_VERSION_NX2412, 50,    3, 20},
  {"One add of 1,000,000 lines, code 32",    "lines", TVX_VERSION_NX10,   1,     0, 20},
  {"50 adds of the same, code 32",           "lines", TVX_VERSION_NX10,   50,    3, 20},
  {"1,000 small children, one add of each", "small", TVX_VERSION_NX2412, 1'000, 0, 0},
};
// clang-format on

std::optional<Counts> BestOf(int runs, const std::vector<std::string>& arguments) {
  std::optional<Counts> best;
  for (int run = 0; run < runs; ++run) {
    const std::optional<Counts> counts = RunFresh(arguments);
    if (!counts) return std::nullopt;
    KeepBest(best, *counts);
  }
  return best;
}

void PrintAdd(const char* label, const Counts& counts, const Counts& empty) {
  std::printf("%s\n  time      %9.2f ms, %.2f ms over the empty part\n", label, counts.milliseconds,
              counts.milliseconds - empty.milliseconds);
  std::printf("  memory    peak %.1f MB, %.1f MB over the empty part's\n",
              static_cast<double>(counts.peakKilobytes) / 1024,
              static_cast<double>(counts.peakKilobytes - empty.peakKilobytes) / 1024);
  std::printf("  faults    %9lld, %lld over the empty part's\n",
              static_cast<long long>(counts.pageFaults),
              static_cast<long long>(counts.pageFaults - empty.pageFaults));
}

// The children of a case, written by a process of their own each where they are not there yet.
std::optional<std::vector<std::string>> ChildrenOf(const AddCase& c, const std::string& folder) {
  std::vector<std::string> children;
  const bool large = std::string_view(c.child) == "lines";
  for (int64_t i = 0; i < (large ? 1 : c.count); ++i) {
    const std::string child = large ? folder + "/lines" + std::to_string(c.version) + ".prt"
                                    : folder + "/small" + std::to_string(i) + ".prt";
    if (!std::filesystem::exists(child) && !RunFresh({"--part", "lines", std::to_string(c.version),
                                                      large ? "1000000" : "10", child})) {
      return std::nullopt;
    }
    children.push_back(child);
  }
  return children;
}

// The children are written first, each by a process of its own. A session reads a file again
// each time until it had stood still for 2 seconds before it was read, so the children are then
// left to stand for longer than that, as those of a translator usually have. Then the empty part
// and each case are measured in turn.
bool RunAdds(int runs, const std::string& folder) {
  for (const AddCase& c : kAddCases) {
    if (!ChildrenOf(c, folder)) return false;
  }
  std::this_thread::sleep_for(std::chrono::seconds(3));

  const std::string assembly = folder + "/assembly.prt";
  const std::optional<Counts> empty = BestOf(runs, {"--assembly", assembly, "0"});
  if (!empty) return false;
  PrintAdd("An empty part of code 47, for the cases below", *empty, *empty);

  std::optional<Counts> single;
  for (const AddCase& c : kAddCases) {
    const bool large = std::string_view(c.child) == "lines";
    std::vector<std::string> arguments = {"--assembly", assembly,
                                          std::to_string(large ? c.count : 1)};
    const std::optional<std::vector<std::string>> children = ChildrenOf(c, folder);
    if (!children) return false;
    arguments.insert(arguments.end(), children->begin(), children->end());
    const std::optional<Counts> counts = BestOf(runs, arguments);
    if (!counts) return false;
    PrintAdd(c.label, *counts, *empty);
    const double over = static_cast<double>(counts->peakKilobytes - empty->peakKilobytes) / 1024;
    if (c.peakMegabytesAim > 0) {
      std::printf("            %s\n", Verdict(over, c.peakMegabytesAim, " MB above").c_str());
    }
    if (c.count == 1 && std::string_view(c.child) == "lines") single = counts;
    if (c.timeAim > 0 && single) {
      const double ratio = counts->milliseconds / single->milliseconds;
      std::printf("            %.2f times one add%s\n", ratio, Verdict(ratio, c.timeAim).c_str());
    }
    std::fflush(stdout);
  }
  return true;
}

// A save over a file with a second name, which cannot be replaced by a new file and is written
// over, against a save of the same part that replaces the file.
struct OverCase {
  const char* label;
  int version;
  double peakAim;  // times the peak of the save that replaces the file
};

constexpr OverCase kOverCases[] = {
    {"1,000,000 lines written over, code 47", TVX_VERSION_NX2412, 1.15},
    {"1,000,000 lines written over, code 32", TVX_VERSION_NX10, 1.15},
    {"1,000,000 lines written over, code 15", TVX_VERSION_V15, 1.15},
};

bool RunWritesOver(int runs, const std::string& folder) {
  for (const OverCase& c : kOverCases) {
    const std::string replaced = folder + "/replaced.prt";
    const std::string over = folder + "/over.prt";
    const std::vector<std::string> part = {"--part", "lines", std::to_string(c.version), "1000000"};
    std::vector<std::string> replacing = part, writingOver = part;
    replacing.push_back(replaced);
    writingOver.push_back(over);
    // Both files are there already, as large as the parts, and one has a second name.
    std::error_code error;
    std::filesystem::remove(over, error);
    std::filesystem::remove(folder + "/second.prt", error);
    if (!RunFresh(replacing) || !RunFresh(writingOver)) return false;
    std::filesystem::create_hard_link(over, folder + "/second.prt", error);
    if (error) return false;

    std::optional<Counts> renamed, written;
    for (int run = 0; run < runs; ++run) {
      const std::optional<Counts> renaming = RunFresh(replacing);
      const std::optional<Counts> overwriting = RunFresh(writingOver);
      if (!renaming || !overwriting) return false;
      KeepBest(renamed, *renaming);
      KeepBest(written, *overwriting);
    }
    if (std::filesystem::hard_link_count(over) != 2) return false;
    const double peak = static_cast<double>(written->peakKilobytes) / 1024;
    const double renamedPeak = static_cast<double>(renamed->peakKilobytes) / 1024;
    std::printf("%s: %ju bytes\n", c.label,
                static_cast<uintmax_t>(std::filesystem::file_size(over)));
    std::printf("  memory    peak %.1f MB; replacing the file %.1f MB: %.2f times%s\n", peak,
                renamedPeak, peak / renamedPeak, Verdict(peak / renamedPeak, c.peakAim).c_str());
    std::printf("  time      %9.2f ms; replacing the file %.2f ms\n", written->milliseconds,
                renamed->milliseconds);
    std::fflush(stdout);
  }
  return true;
}

int RunAll(int argc, char** argv) {
  int runs = 3;
  std::vector<std::string_view> chosen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      chosen.push_back(argument);
    }
  }

  char folderTemplate[] = "/tmp/tvx_fresh.XXXXXX";
  if (mkdtemp(folderTemplate) == nullptr) return 1;
  const std::string folder = folderTemplate;
  double load[3] = {};
  if (getloadavg(load, 3) == 3) {
    std::printf("Best of %d fresh processes each; load average %.2f %.2f %.2f\n\n", runs, load[0],
                load[1], load[2]);
  }

  bool succeeded = true;
  if (chosen.empty() || std::ranges::find(chosen, "add") != chosen.end()) {
    if (!RunAdds(runs, folder)) {
      std::fprintf(stderr, "adds: a measured process failed\n");
      succeeded = false;
    }
  }
  if (chosen.empty() || std::ranges::find(chosen, "over") != chosen.end()) {
    if (!RunWritesOver(runs, folder)) {
      std::fprintf(stderr, "writing over: a measured process failed\n");
      succeeded = false;
    }
  }
  for (const Case& c : kCases) {
    if (!chosen.empty() && std::ranges::find(chosen, c.name) == chosen.end()) continue;
    if (!RunCase(c, runs, folder)) {
      std::fprintf(stderr, "%s: a measured process failed\n", c.label);
      succeeded = false;
    }
  }
  std::error_code error;
  std::filesystem::remove_all(folder, error);
  return succeeded ? 0 : 1;
}

int Main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.size() == 5 && arguments[0] == "--part") {
    const std::string_view kind = arguments[1];
    const Kind parsed = kind == "lines"  ? Kind::kLines
                        : kind == "mesh" ? Kind::kMesh
                        : kind == "bare" ? Kind::kMeshWithoutNormals
                                         : Kind::kEmpty;
    return WritePart(std::string(arguments[4]), parsed, std::atoi(argv[3]), std::atoll(argv[4]))
               ? 0
               : 1;
  }
  if (arguments.size() >= 3 && arguments[0] == "--assembly") {
    const std::vector<std::string> children(arguments.begin() + 3, arguments.end());
    return WriteAssembly(std::string(arguments[1]), children, std::atoll(argv[3])) ? 0 : 1;
  }
  if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == "--plain") {
    return WritePlain(std::string(arguments[2]), std::strtoull(argv[2], nullptr, 10),
                      arguments.size() == 4)
               ? 0
               : 1;
  }
  return RunAll(argc, argv);
}

}  // namespace
}  // namespace Tessra

int main(int argc, char** argv) { return Tessra::Main(argc, argv); }
