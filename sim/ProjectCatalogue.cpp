/*
 * Generates the project catalogue by arithmetic on the ID alone and keeps each user's list of
 * favourite IDs. BuildProjectCatalogue calls MakeProject for each ID in turn, so an ID has the
 * same name and price in every run. A project's kind is stored nowhere but in its name:
 * MakeProject writes the sender-number marker that IsSendProject looks for, so the two must change
 * together.
 */
#include "sim/ProjectCatalogue.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace lz::sim {
namespace {

constexpr int kFirstId = 1001;

constexpr std::array<std::string_view, 40> kBrands = {
    "微信",     "QQ",     "淘宝",   "支付宝",   "京东",       "美团",     "饿了么",   "滴滴出行",
    "抖音",     "快手",   "小红书", "哔哩哔哩", "微博",       "知乎",     "拼多多",   "携程旅行",
    "Apple ID", "Google", "Steam",  "网易邮箱", "百度",       "爱奇艺",   "腾讯视频", "优酷",
    "高德地图", "闲鱼",   "唯品会", "苏宁易购", "58同城",     "BOSS直聘", "钉钉",     "飞书",
    "Soul",     "陌陌",   "探探",   "Keep",     "网易云音乐", "酷狗音乐", "中国移动", "招商银行",
};
constexpr std::array<std::string_view, 6> kReceiveActions = {"注册",     "登录",     "找回密码",
                                                             "绑定手机", "实名认证", "修改密码"};
constexpr std::array<std::string_view, 3> kSendActions = {"注销验证", "上行验证", "换绑验证"};

std::string Money(int cents) {
    char text[32];
    std::snprintf(text, sizeof text, "%d.%02d", cents / 100, cents % 100);
    return text;
}

// Two or three "10690" numbers of a send project.
std::string SenderNumbers(int id) {
    std::string numbers;
    // An odd ID gets three numbers, and the IDs ending in 5 that MakeProject passes are all odd.
    // For 1005 the first is 100000 + 7958595 % 900000 = 858595, giving "10690858595".
    const int count = 2 + id % 2;
    for (int i = 0; i < count; ++i) {
        if (i > 0) numbers += '#';
        numbers += "10690" + std::to_string(100000 + (id * 7919 + i * 104729) % 900000);
    }
    return numbers;
}

// The brand changes with every ID and the action after each full round of 40 brands. ID 1001 has
// index 0 and becomes "微信 注册" at 10 + 37037 % 290 = 217 cents, "2.17". ID 1241 has index 240 and
// variant 6, which is the first action again on channel 1, so it becomes "微信 注册 通道2".
Project MakeProject(int id) {
    const size_t index = static_cast<size_t>(id - kFirstId);
    const std::string brand(kBrands[index % kBrands.size()]);
    const size_t variant = index / kBrands.size();
    Project project;
    project.id = std::to_string(id);
    if (id % 10 == 5) {
        project.name = brand + " " + std::string(kSendActions[variant % kSendActions.size()]) +
                       "(发送号码:" + SenderNumbers(id) + ")";
        project.price = Money(80 + id * 17 % 120);
        return project;
    }
    project.name = brand + " " + std::string(kReceiveActions[variant % kReceiveActions.size()]);
    // The same brand and action come back on further channels.
    if (const size_t channel = variant / kReceiveActions.size(); channel > 0) {
        project.name += " 通道" + std::to_string(channel + 1);
    }
    project.price = Money(10 + id * 37 % 290);
    return project;
}

}  // namespace

bool IsSendProject(const Project& project) {
    return project.name.find("(发送号码") != std::string::npos;
}

ProjectMap BuildProjectCatalogue(int count) {
    ProjectMap catalogue;
    for (int id = kFirstId; id < kFirstId + count; ++id) {
        Project project = MakeProject(id);
        // The key is a copy of its own because the project, ID included, is moved into the map in
        // the same call.
        std::string key = project.id;
        catalogue.emplace(std::move(key), std::move(project));
    }
    return catalogue;
}

bool Favourites::Has(std::string_view user, std::string_view id) const {
    auto it = byUser.find(user);
    return it != byUser.end() && std::find(it->second.begin(), it->second.end(), id) != it->second.end();
}

// Refusing a duplicate keeps each ID at most once in a list, at the place where it was first
// added.
bool Favourites::Add(std::string_view user, std::string_view id) {
    if (Has(user, id)) return false;
    auto it = byUser.find(user);
    if (it == byUser.end()) it = byUser.emplace(std::string(user), std::vector<std::string>{}).first;
    it->second.emplace_back(id);
    return true;
}

bool Favourites::Remove(std::string_view user, std::string_view id) {
    auto it = byUser.find(user);
    return it != byUser.end() && std::erase(it->second, std::string(id)) > 0;
}

// Returns a copy, so a caller may go through it while the stored list changes.
std::vector<std::string> Favourites::Of(std::string_view user) const {
    auto it = byUser.find(user);
    return it == byUser.end() ? std::vector<std::string>{} : it->second;
}

// 1005 and 1015 are the send projects. The IDs are not checked against the catalogue;
// ListFavourites skips those it cannot find.
void AddDemoFavourites(Favourites& favourites, std::string_view user) {
    for (std::string_view id : {"1001", "1006", "1013", "1005", "1042", "1015"}) favourites.Add(user, id);
}

}  // namespace lz::sim
