// The user's profile: the stand-in for the class library's registry profile. An INI file with one
// group per section; values keep their type (an integer or a string), so that reading an integer
// from a string value gives the default, as the registry profile does. Section and key names are
// compared ignoring letter case, as registry names are. Every write re-reads the file under a lock
// and replaces it atomically (mode 0600), so that several players never lose each other's values.
#pragma once
#include <string>

class CProfileStore {
 public:
  // nativeFile: the INI file (UTF-8 path). Names and values are Windows-1252.
  explicit CProfileStore(std::string nativeFile);

  // $XDG_CONFIG_HOME (default ~/.config) / company / profile ".ini".
  static std::string DefaultFile(const std::string& company, const std::string& profile);

  int GetInt(const std::string& section, const std::string& entry, int defaultValue) const;
  std::string GetString(const std::string& section, const std::string& entry,
                        const std::string& defaultValue) const;
  bool WriteInt(const std::string& section, const std::string& entry, int value);
  bool WriteString(const std::string& section, const std::string& entry, const std::string& value);

  const std::string& File() const { return m_file; }

 private:
  struct Value;
  bool Write(const std::string& section, const std::string& entry, const Value& value);
  bool Find(const std::string& section, const std::string& entry, Value& out) const;

  std::string m_file;
};
