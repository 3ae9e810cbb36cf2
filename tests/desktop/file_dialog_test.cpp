#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <platform/gui/prompts.h>
#include <tests/support/files.h>

namespace {

/// Notes which files of a folder are opened, by any process, while it lives.
class FileOpenings {
 public:
  explicit FileOpenings(const std::filesystem::path& folder) : queue_(inotify_init1(IN_NONBLOCK)) {
    EXPECT_GE(inotify_add_watch(queue_, folder.c_str(), IN_OPEN), 0);
  }
  FileOpenings(const FileOpenings&) = delete;
  FileOpenings& operator=(const FileOpenings&) = delete;
  ~FileOpenings() { close(queue_); }

  /// Those since the last call. The folder's own openings, to list it, do not count.
  std::vector<std::string> Names() const {
    alignas(inotify_event) char buffer[4096];
    std::vector<std::string> names;
    for (ssize_t length = 0; (length = read(queue_, buffer, sizeof buffer)) > 0;) {
      for (const char* at = buffer; at < buffer + length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0 && (event->mask & IN_ISDIR) == 0) names.emplace_back(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int queue_;
};

/// Shows the folder in the dialog, and returns the type that it gives each of the files.
std::map<std::string, std::string> TypesShown(QFileDialog& dialog, const QString& folder,
                                              const std::vector<std::string>& names) {
  constexpr int kTypeColumn = 2;
  constexpr int kPatience = 10'000;  // milliseconds
  dialog.setDirectory(folder);
  auto& files = *dialog.findChild<QFileSystemModel*>();
  std::map<std::string, std::string> types;
  for (const std::string& name : names) {
    const QModelIndex type = files.index(folder + "/" + QString::fromStdString(name), kTypeColumn);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !files.data(type).toString().isEmpty(); }, kPatience))
        << name;
    EXPECT_FALSE(files.data(type.siblingAtColumn(0), Qt::DecorationRole).isNull()) << name;
    types[name] = files.data(type).toString().toStdString();
  }
  return types;
}

// Reading a file to learn its type may never end, as with /proc/kmsg.
TEST(FileDialog, ListsAFolderWithoutReadingItsFiles) {
  const test::ScratchFolder folder;
  test::WriteFile("wdbc.trn", "#datafile\n");
  test::WriteFile("notes.txt", "#datafile\n");
  const FileOpenings openings(std::filesystem::current_path());

  std::map<std::string, std::string> types;
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
      types = TypesShown(*dialog, QDir::currentPath(), {"wdbc.trn", "notes.txt"});
    } else {
      ADD_FAILURE() << "no file dialog";
    }
    if (modal != nullptr) modal->close();
  });
  const auto chosen =
      gui::ChooseFile(nullptr, {gui::FileRequest::kOpen, {{"All files (*.*)", "*.*"}}});

  EXPECT_EQ(chosen, std::nullopt);
  EXPECT_THAT(openings.Names(), testing::IsEmpty());
  EXPECT_EQ(types["wdbc.trn"], "TRN File");
  EXPECT_NE(types["notes.txt"], types["wdbc.trn"]);
}

}  // namespace
