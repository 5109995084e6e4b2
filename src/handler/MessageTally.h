#pragma once
// How many messages of each command the handler has taken since start-up; scripted runs wait
// on these. Main thread only.
#include <cstdint>

namespace MessageTally {

void count(int8_t command);
uint64_t handled(int8_t command);

}  // namespace MessageTally
