#pragma once

#include <sys/stat.h>

#include <string>

namespace lz {

// Whether a directory or file may hold this user's secrets: the user's own, and writable by
// nobody else (who could otherwise swap its contents for theirs or read what goes in).
bool IsPrivateToThisUser(const struct stat& info);

// What is wrong with an existing directory or file as a place for this user's secrets, in
// the user's words, naming the path; empty when it is fine or does not exist (yet). A path
// that is empty (no home directory) is wrong too.
std::string PrivatePlaceProblem(const std::string& path);

// Creates every missing directory of path with mode 0700 (only this user may enter);
// existing directories are left as they are. True when path is a directory afterwards
// that is private to this user.
bool MakePrivateDirectories(const std::string& path);

}  // namespace lz
