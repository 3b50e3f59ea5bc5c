// Announces that a process has loaded or unloaded the library.

#ifdef _WIN32
#include <windows.h>
#else
#include <syslog.h>
#endif

namespace {

// Equal to Windows' own reason codes, so `DllMain` can pass its argument on unchanged.
constexpr unsigned long kProcessDetach = 0;
constexpr unsigned long kProcessAttach = 1;

void Announce(unsigned long reason) {
  // Windows also calls `DllMain` when threads start and end; without this test those calls would
  // be logged as a detach.
  if (reason != kProcessAttach && reason != kProcessDetach) return;
  const wchar_t* line =
      reason == kProcessAttach ? L"ROzodozozEvUzud.DLL attach\n" : L"ROzodozozEvUzud.DLL detach\n";
#ifdef _WIN32
  OutputDebugStringW(line);
#else
  syslog(LOG_DEBUG, "%ls", line);
#endif
}

#ifndef _WIN32
[[gnu::constructor]] void OnLoad() { Announce(kProcessAttach); }
[[gnu::destructor]] void OnUnload() { Announce(kProcessDetach); }
#endif

}  // namespace

#ifdef _WIN32
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
  Announce(reason);
  // FALSE on attach would make loading the library fail.
  return TRUE;
}
#endif
