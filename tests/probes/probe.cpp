// Compiled as a source of a logic library with the header named by PROBE_HEADER.
#include PROBE_HEADER
