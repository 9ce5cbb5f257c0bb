// The processors this process may run on, and what the system's processor statistics
// (/proc/stat) say they did.
#include "platform/Processors.h"

#include <fcntl.h>
#include <sched.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <thread>

namespace {

// Whether text goes past the processors' lines: a line begins with anything else.
bool PastProcessors(const std::string& text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    if (text.size() >= at + 4 && text.compare(at + 1, 3, "cpu") != 0) return true;
  return false;
}

// The statistics' text, read up to past the processors' lines (the lines after them can
// be long).
std::string StatisticsText() {
  std::string text;
  const int fd = ::open("/proc/stat", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char chunk[4096];
  for (ssize_t n; !PastProcessors(text) && (n = ::read(fd, chunk, sizeof chunk)) > 0;)
    text.append(chunk, static_cast<size_t>(n));
  ::close(fd);
  return text;
}

// What the processors of set did up to now, and this process's own time; false where the
// statistics cannot be read.
bool ReadUse(const cpu_set_t& set, ProcessorUse& use) {
  const std::vector<std::array<uint64_t, 2>> ticks = ProcessorTicks(StatisticsText());
  if (ticks.empty()) return false;
  use = ProcessorUse{};
  for (size_t n = 0; n < ticks.size() && n < CPU_SETSIZE; ++n) {
    if (!CPU_ISSET(n, &set)) continue;
    use.busy += ticks[n][0];
    use.all += ticks[n][1];
  }
  timespec own{};
  if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &own) != 0) return false;
  const long persecond = sysconf(_SC_CLK_TCK);
  if (persecond <= 0 || use.all == 0) return false;
  use.own = (static_cast<double>(own.tv_sec) + static_cast<double>(own.tv_nsec) * 1e-9) * static_cast<double>(persecond);
  return true;
}

}  // namespace

std::vector<std::array<uint64_t, 2>> ProcessorTicks(std::string_view stat) {
  std::vector<std::array<uint64_t, 2>> ticks;
  while (!stat.empty()) {
    const size_t end = std::min(stat.find('\n'), stat.size());
    std::string_view line = stat.substr(0, end);
    stat.remove_prefix(std::min(end + 1, stat.size()));
    // "cpuN user nice system idle iowait irq softirq steal ..."; the line "cpu " sums them all.
    if (line.size() < 4 || line.compare(0, 3, "cpu") != 0 || line[3] < '0' || line[3] > '9') continue;
    line.remove_prefix(3);
    uint64_t values[8] = {}, n = 0;
    size_t count = 0;
    bool number = false, valid = true;
    size_t processor = 0;
    for (size_t i = 0; i <= line.size() && count <= 8; ++i) {
      const char c = i < line.size() ? line[i] : ' ';
      if (c >= '0' && c <= '9') {
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (n > (UINT64_MAX - digit) / 10) valid = false;
        n = n * 10 + digit;
        number = true;
      } else if (c == ' ') {
        if (number) {
          if (count == 0) processor = n;
          else if (count <= 8) values[count - 1] = n;
          ++count;
        }
        n = 0, number = false;
      } else {
        valid = false;
        break;
      }
    }
    // The four first columns are in every kernel; the later ones are 0 where absent.
    if (!valid || count < 5 || processor >= CPU_SETSIZE) continue;
    const uint64_t idle = values[3] + values[4];
    const uint64_t busy = values[0] + values[1] + values[2] + values[5] + values[6] + values[7];
    if (ticks.size() <= processor) ticks.resize(processor + 1, {0, 0});
    ticks[processor] = {busy, busy + idle};
  }
  return ticks;
}

double FreeBetween(const ProcessorUse& before, const ProcessorUse& after, int processors) {
  const double most = std::max(processors, 1);
  // Counters that went back (a processor taken away or brought back) tell nothing.
  if (after.all <= before.all || after.busy < before.busy || after.own < before.own) return most;
  const double each = static_cast<double>(after.all - before.all) / most;
  const double others = (static_cast<double>(after.busy - before.busy) - (after.own - before.own)) / each;
  return std::clamp(most - others, 0.0, most);
}

int UsableProcessors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool ReadProcessorUse(ProcessorUse& use, int& processors) {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) != 0) return false;
  processors = std::max(1, CPU_COUNT(&set));
  return ReadUse(set, use);
}
