#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "sim/ProjectCatalogue.h"

namespace lz::sim {

// An exclusive docking: a vendor (卡商) supplies one project's numbers to the users who
// join it with its code. Public dockings are listed to every user; the others are joined
// only with a code the vendor hands out.
struct Docking {
    std::string code;
    std::string projectId;
    std::string projectName;
    std::string price;
    std::string vendor;
    std::string cards;
    std::string created;
    std::string note;
    bool isPublic = false;
};

// A docking a user has joined, with the user's own state of it.
struct JoinedDocking {
    std::string code;
    bool paused = false;
};

struct Dockings {
    std::vector<Docking> all;
    // User name -> joined dockings, in the order they were joined.
    std::map<std::string, std::vector<JoinedDocking>, std::less<>> joinedBy;

    const Docking* Find(std::string_view code) const;
    // The user's join of the docking, or nullptr.
    JoinedDocking* JoinOf(std::string_view user, std::string_view code);
    // False when the code is unknown or already joined.
    bool Join(std::string_view user, std::string_view code);
    // False when the user had not joined it.
    bool Leave(std::string_view user, std::string_view code);
};

// Forty public dockings over the catalogue plus a few private ones, from several vendors.
Dockings BuildDockings(const ProjectMap& projects);

// The demo account's own dockings: some public, some private, one paused.
void AddDemoDockings(Dockings& dockings, std::string_view user);

}  // namespace lz::sim
