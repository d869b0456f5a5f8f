// "--lines=N", the size of a benchmark's year, taken out of the command line before Google
// Benchmark reads its own options.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace kvbbench {

// lines becomes N, or minimum when N is smaller; the other arguments are kept in order.
inline void TakeLinesArgument(int& argc, char** argv, int& lines, int minimum)
{
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--lines=", 8) == 0)
            lines = std::max(minimum, std::atoi(argv[i] + 8));
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace kvbbench
