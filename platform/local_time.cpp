#include "platform/local_time.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/text_codec.h"

namespace {

// The locale's own bytes as UTF-8; bytes that do not convert become "?".
std::string LocaleBytesToUtf8(const std::string& text, const char* codeset) {
  if (!codeset || !*codeset || std::strcmp(codeset, "UTF-8") == 0) return text;
  iconv_t cd = iconv_open("UTF-8", codeset);
  if (cd == reinterpret_cast<iconv_t>(-1)) return text;
  std::string out;
  char buffer[256];
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (result == static_cast<size_t>(-1) && errno != E2BIG) {
      out += '?';
      ++in;
      --inLeft;
    }
  }
  iconv_close(cd);
  return out;
}

// The name of the time locale as the C library chooses it from the environment.
const char* TimeLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) return value;
  return "C";
}

}  // namespace

std::tm LocalTimeNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

std::string FormatLocalTime(const char* format, const std::tm& time) {
  // The character set comes with the time locale, so that its names are read in their own bytes.
  locale_t locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, TimeLocaleName(), static_cast<locale_t>(0));
  if (!locale) locale = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "C", static_cast<locale_t>(0));
  if (!locale) return "";
  char buffer[512];
  size_t n = strftime_l(buffer, sizeof buffer, format, &time, locale);
  std::string text(buffer, n);
  const std::string utf8 = LocaleBytesToUtf8(text, nl_langinfo_l(CODESET, locale));
  freelocale(locale);
  return Utf8ToAnsi(utf8);
}
