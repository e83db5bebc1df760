#pragma once

namespace lz {

class PublicDockingPage;

namespace docking {

// The 公开专属 page: dockings that vendors have made public.

// Reloads 超级列表框_公开专属列表 (yh_zs_gk_lb) with the window disabled and 进度条7
// stepping; runs on a thread of its own and leaves the focus on the 公开专属 button.
void LoadPublicDockings(PublicDockingPage& page);

// 加入专属(J): joins the selected public docking and shows the platform's answer, whatever
// it is. Neither list is reloaded.
void JoinPublicDocking(PublicDockingPage& page);

}  // namespace docking
}  // namespace lz
