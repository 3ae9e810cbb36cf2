#include <platform/gui/file_icons.h>

namespace gui {

QIcon IconsByName::icon(const QFileInfo& entry) const {
  if (entry.isRoot()) return icon(Drive);
  if (entry.isDir()) return icon(Folder);
  return QIcon::fromTheme(TypeOf(entry).iconName(), icon(File));
}

QString IconsByName::type(const QFileInfo& entry) const {
  if (entry.isRoot() || entry.isDir()) return QFileIconProvider::type(entry);
  const QMimeType type = TypeOf(entry);
  if (!type.isDefault()) return type.comment();
  // An unknown extension still says more than "unknown".
  const QString suffix = entry.suffix().toUpper();
  return suffix.isEmpty() ? QString("File") : QString("%1 File").arg(suffix);
}

QMimeType IconsByName::TypeOf(const QFileInfo& entry) const {
  // Given a name without a folder, and told to match the extension, the database opens nothing.
  return types_.mimeTypeForFile(entry.fileName(), QMimeDatabase::MatchExtension);
}

}  // namespace gui
