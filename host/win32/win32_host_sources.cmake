# The host's Qt-free sources for Windows, shared by the cross build and the Windows build.
set(WIN32_HOST_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/../common/console_policy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../common/host_startup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../common/platform_plugins.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../common/title_bar_theme.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../common/utf8_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../common/window_placement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/engine_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_host_platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/win32_window.cpp)
