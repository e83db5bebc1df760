#include "app/PrivateDirectory.h"

#include <unistd.h>

#include <cerrno>

namespace lz {

bool IsPrivateToThisUser(const struct stat& info) {
    return info.st_uid == ::geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

std::string PrivatePlaceProblem(const std::string& path) {
    constexpr const char* kDisabled = "记住的登录已停用：";
    if (path.empty()) return std::string(kDisabled) + "找不到当前用户的主目录（HOME）。";
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? std::string() : kDisabled + path + " 无法读取。";
    if (IsPrivateToThisUser(info)) return {};
    return kDisabled + path +
           " 不属于当前用户，或其他用户可以写入。请把它交给当前用户并去掉组和其他用户的写权限"
           "（chown、chmod go-w）。";
}

bool MakePrivateDirectories(const std::string& path) {
    for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        std::string prefix = path.substr(0, slash);
        if (!prefix.empty() && ::mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           IsPrivateToThisUser(info);
}

}  // namespace lz
