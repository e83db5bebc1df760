#pragma once

#include <string>

namespace lz {

// The user's home directory: $HOME when it names one, else the password database's entry of
// the user the program runs as (HOME may be unset for a program started by a service or a
// scheduler). Empty when neither tells, and then nothing of ours is kept anywhere.
std::string UserHomeDirectory();

}  // namespace lz
