/*
 * Runs the toolkit's file and folder dialogs and translates between their Unicode strings and the
 * player's Windows-1252 ones. Requests are turned into dialog settings before the modal loop runs,
 * and the choice is read back after it. Both functions end with the same conversion test, so a
 * path that cannot be expressed in the code page is refused. The folder chooser also checks the
 * choice against its root.
 */
#include "platform/file_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QFileDialog>
#include <QStringList>

#include "platform/file_system.h"
#include "platform/text_codec.h"
#include "platform/window.h"
#include "platform/window_qt.h"

namespace {

QString FromAnsi(const std::string& text) { return QString::fromStdU16String(AnsiToUtf16(text)); }

// The text in Windows-1252, false when it has characters that the code page lacks.
bool ToAnsi(const QString& text, std::string& out) {
  out = Utf16ToAnsi(text.toStdU16String());
  // Converting back and comparing reveals any character that was replaced on the way.
  return FromAnsi(out) == text;
}

// "Text (*.txt)|*.txt;*.TXT||" as the toolkit's name filters "Text (*.txt) (*.txt *.TXT)".
QStringList NameFilters(const std::string& filter) {
  QStringList parts = FromAnsi(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Parts go in pairs, so a description without patterns after it is ignored. "Text|*.txt||"
  // splits into "Text", "*.txt" and two empty parts; the first empty one stops the loop.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    if (description.isEmpty()) break;  // the "||" that ends the filter
    QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (QString& p : patterns) p = p.trimmed();
    const QString list = patterns.join(QLatin1Char(' '));
    // The toolkit reads the patterns from the last parentheses of a choice.
    if (description.trimmed().endsWith(QLatin1Char('(') + list + QLatin1Char(')')))
      filters << description;
    else
      filters << description + QLatin1String(" (") + list + QLatin1Char(')');
  }
  return filters;
}

// A null parent gives a dialog without an owner widget, so a missing or destroyed window is no
// obstacle.
QWidget* ParentOf(CWnd* owner) { return owner && owner->IsWindow() ? WindowWidget(*owner) : nullptr; }

}  // namespace

bool RunFileDialog(CWnd* owner, const FileDialogRequest& request, FileDialogResult& result) {
  QFileDialog dialog(ParentOf(owner));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setWindowTitle(request.save ? QStringLiteral("Save As") : QStringLiteral("Open"));
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (request.save && !request.overwritePrompt) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // Without this flag the name patterns match in any letter case.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  const QStringList filters = NameFilters(request.filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(FromAnsi(request.defaultExtension));
  if (!request.initialName.empty())
    dialog.selectFile(QString::fromStdString(ResolvePath(request.initialName)));
  if (RunModalDialog(dialog) != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  if (chosen.isEmpty() || !ToAnsi(chosen.first(), result.path)) return false;
  // The position in the list counts from 0, the result from 1. A filter that is not found gives
  // -1, hence 0, which the next line raises to 1, as when the request has no filters.
  result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (result.filterIndex < 1) result.filterIndex = 1;
  return true;
}

bool RunFolderDialog(CWnd* owner, const std::string& title, const std::string& root, std::string& folder) {
  QString start = QDir::homePath();
  if (!root.empty()) {
    if (!DirectoryExists(root)) return false;
    start = QString::fromStdString(ResolvePath(root));
  }
  // With a root the tree starts there: the dialog goes back to it when the user leaves it, and a
  // folder outside it is no choice.
  const QString top = QFileInfo(start).canonicalFilePath();
  // Canonical paths have links and ".." resolved, so neither leads out unnoticed; a path that does
  // not exist gives an empty one and is refused. The slash added to the prefix keeps
  // "/data/music2" from passing for a folder inside "/data/music".
  const auto inside = [&top](const QString& path) {
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return !canonical.isEmpty() && (canonical == top || canonical.startsWith(top.endsWith('/') ? top : top + '/'));
  };
  // Declared after top and inside, so it is destroyed before them: the handler connected below
  // refers to inside, which refers to top.
  QFileDialog dialog(ParentOf(owner));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::ShowDirsOnly);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setWindowTitle(FromAnsi(title));
  dialog.setDirectory(start);
  if (!root.empty()) {
    // Sidebar and history are cut down to the root, so they offer no shortcuts to other folders.
    dialog.setSidebarUrls({QUrl::fromLocalFile(start)});
    dialog.setHistory({});
    QObject::connect(&dialog, &QFileDialog::directoryEntered, &dialog, [&dialog, &inside, start](const QString& d) {
      // The start folder itself passes the test, so going back to it does not bounce again.
      if (!inside(d)) dialog.setDirectory(start);
    });
  }
  if (RunModalDialog(dialog) != QDialog::Accepted) return false;
  const QStringList chosen = dialog.selectedFiles();
  // The handler watches only folders being entered; a path can also be chosen without that, so the
  // final choice is tested again.
  if (chosen.isEmpty() || (!root.empty() && !inside(chosen.first()))) return false;
  return ToAnsi(chosen.first(), folder);
}
