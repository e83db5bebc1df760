#pragma once

namespace lz {

class OwnDockingPage;

namespace docking {

// The 专属对接 page: the user's own dockings. Everything here runs on the window thread.

// Reloads 超级列表框_专属列表 (yh_zs_lb) with the window disabled and 进度条3 stepping.
void RefreshDockings(OwnDockingPage& page);

// 加入对接(A) opens the join panel with an empty code box; 取消 closes it.
void OpenJoinPanel(OwnDockingPage& page);
void CloseJoinPanel(OwnDockingPage& page);
// 确定 of the join panel: joins the docking whose code was typed, then reloads the list.
void JoinDocking(OwnDockingPage& page);

// The selected docking, after a confirmation: deleted (yh_zs_sc), paused or resumed
// (yh_zs_fhzt). Pause and resume write the new state into the row itself.
void DeleteDocking(OwnDockingPage& page);
void PauseDocking(OwnDockingPage& page);
void ResumeDocking(OwnDockingPage& page);

// The selected docking's code to the clipboard, when there is one.
void CopyDockingCode(OwnDockingPage& page);

}  // namespace docking
}  // namespace lz
