#pragma once
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

// The process's peak resident memory so far (the kernel's high-water mark), in MiB.
inline double PeakResidentMiB() {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kib = 0;
  while (status >> key) {
    if (key == "VmHWM:") {
      status >> kib;
      break;
    }
    status.ignore(4096, '\n');
  }
  return kib / 1024.0;
}

// CPU seconds used so far by every thread of the process (user and system).
inline double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The p-th percentile (0..100) of the values, nearest rank.
inline double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const size_t rank = static_cast<size_t>(p / 100.0 * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(rank, values.size() - 1)];
}
