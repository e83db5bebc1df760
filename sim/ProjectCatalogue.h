#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lz::sim {

// A project of the catalogue. The price is a text as the platform sends it ("1.50"). A
// send-SMS project carries its sender numbers in its name: display name, "(发送号码:", the
// numbers joined by "#", ")".
struct Project {
    std::string id;
    std::string name;
    std::string price;
};

// The catalogue by project ID.
using ProjectMap = std::map<std::string, Project, std::less<>>;

bool IsSendProject(const Project& project);

inline constexpr int kDefaultProjectCount = 2100;

// `count` projects with the IDs from 1001 up (1001 to 3100 by default); every ID ending in
// 5 is a send-SMS project.
ProjectMap BuildProjectCatalogue(int count = kDefaultProjectCount);

// Each user's favourite project IDs, in the order they were added.
struct Favourites {
    std::map<std::string, std::vector<std::string>, std::less<>> byUser;

    bool Has(std::string_view user, std::string_view id) const;
    // False when it was one already.
    bool Add(std::string_view user, std::string_view id);
    // False when it was none.
    bool Remove(std::string_view user, std::string_view id);
    std::vector<std::string> Of(std::string_view user) const;
};

// The demo account's favourites: receive-SMS and send-SMS projects both.
void AddDemoFavourites(Favourites& favourites, std::string_view user);

}  // namespace lz::sim
