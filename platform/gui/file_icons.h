#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

namespace gui {

/// Icons and type names for a file dialog, told by the entries' names alone. Reading a file to
/// learn its type might never end: a file such as /proc/kmsg has no end until something is
/// written to it. The dialogs' filters go by the names anyway.
class IconsByName : public QFileIconProvider {
 public:
  using QFileIconProvider::icon;
  QIcon icon(const QFileInfo& entry) const override;
  QString type(const QFileInfo& entry) const override;

 private:
  QMimeType TypeOf(const QFileInfo& entry) const;

  QMimeDatabase types_;
};

}  // namespace gui
