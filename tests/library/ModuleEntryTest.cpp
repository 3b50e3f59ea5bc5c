// A program of its own, which loads the library by hand and stands in for the system log.

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <syslog.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> debug_lines;

TEST(ModuleEntry, AnnouncesLoadingAndUnloadingOnceEach) {
  void* library = dlopen(TARV_LIBRARY, RTLD_NOW);
  ASSERT_NE(library, nullptr) << dlerror();
  EXPECT_THAT(debug_lines, testing::ElementsAre("ROzodozozEvUzud.DLL attach\n"));
  debug_lines.clear();
  dlclose(library);
  EXPECT_THAT(debug_lines, testing::ElementsAre("ROzodozozEvUzud.DLL detach\n"));
}

}  // namespace

extern "C" void syslog(int priority, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  char line[200];
  std::vsnprintf(line, sizeof line, format, arguments);
  va_end(arguments);
  if (priority == LOG_DEBUG) debug_lines.push_back(line);
}
