#ifndef BENCHZEIT_H
#define BENCHZEIT_H

// Time figures shared by the benchmarks.

#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// Process CPU time in milliseconds, so that figures stay comparable while
// other programs load the machine.
inline double cpuMs() {
  timespec ts;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The middle value (the upper one of an even count); 0 for none.
inline double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace bench

#endif // BENCHZEIT_H
