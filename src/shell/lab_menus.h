#pragma once
// The main window's menu bar 菜单工具条 with its two menus, "文件&F" and "帮助&H". Items are
// named by their captions ("开始新的实验", "大面板", "中", …).

// The window's menus as they stand in the menu bar: "文件" and "帮助", with the submenus of
// "文件" named by their headings.
inline constexpr char FileMenu[] = "文件";
inline constexpr char HelpMenu[] = "帮助";

// Builds both menus with every item's handler; the checks follow from the settings in force.
void BuildLabMenus();

// Runs as menu `index` of the bar opens (0 "文件&F", 1 "帮助&H"): an annotation being typed is
// kept before anything is chosen.
void OnMenuToolbarButton(int index);
