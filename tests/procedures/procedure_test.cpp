/*
 * Turns short strings of steps into work on dialogs and reads back what a run leaves in the grid,
 * status bar and console. Visit registers the work for a dialog before the menu item opens it. Run
 * and ExpectRefusal build on it and register the progress dialog or error box after the steps,
 * just before OK, so prompts raised by the steps themselves meet the answers that the caller
 * queued earlier.
 */
#include <sstream>

#include <QComboBox>
#include <QStatusBar>

#include <tests/procedures/procedure_test.h>

namespace test {
namespace {

void Set(QDialog& dialog, const char* name, QString value) {
  // Do splits its steps at blanks, so a value could not carry one itself.
  value.replace('_', ' ');
  auto* control = &Usable<QWidget>(dialog, name);
  if (auto* upDown = dynamic_cast<QSpinBox*>(control)) {
    upDown->setValue(value.toInt());
  } else if (auto* list = dynamic_cast<QComboBox*>(control)) {
    list->setCurrentIndex(value.toInt());
  } else if (auto* grid = dynamic_cast<WGrid*>(control)) {
    // The value "1,1," splits into three parts, the last one empty, which clears the cell; without
    // the final comma there would be no cell[2].
    const QStringList cell = value.split(',');
    grid->SetCellText(cell[0].toInt(), cell[1].toInt(), cell[2].toStdString());
  } else {
    Type(dialog, name, value.toStdString());
  }
}

}  // namespace

void Do(QDialog& dialog, const std::string& steps) {
  std::istringstream words(steps);
  for (std::string step; words >> step;) {
    const std::size_t equals = step.find('=');
    if (equals == std::string::npos) {
      Click(dialog, step.c_str());
    } else {
      Set(dialog, step.substr(0, equals).c_str(), gui::ToQt(step.substr(equals + 1)));
    }
    // Delivers the posted User events now, so that reactions waiting in the queue are done before
    // the next step works the dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::User);
  }
}

std::string EnabledOf(const QDialog& dialog, const std::string& controls) {
  std::istringstream words(controls);
  std::string enabled;
  for (std::string name; words >> name;) {
    if (IsEnabled(dialog, name.c_str())) enabled.append(enabled.empty() ? "" : " ").append(name);
  }
  return enabled;
}

std::vector<int> FeaturesOf(const TSubset& subset) {
  return {subset.featureset, subset.featureset + subset.size};
}

void ProcedureTest::Visit(const Command& command, std::function<void(QDialog&)> work) {
  user.InDialog(command.dialog, std::move(work));
  Menu(command.menuItem);
}

std::string ProcedureTest::Run(const Command& command, const std::string& steps,
                               const std::function<void(QDialog&)>& whileRunning) {
  std::string title;
  Visit(command, [&](QDialog& dialog) {
    Do(dialog, steps);
    user.InDialog("Progress", [&](QDialog& progress) {
      title = Text(progress, "label_1");
      if (whileRunning) whileRunning(progress);
    });
    Click(dialog, "cb_OK");
  });
  return title;
}

void ProcedureTest::ExpectRefusal(const Command& command, const std::string& steps,
                                  const std::string& complaint) {
  SCOPED_TRACE(steps);
  Visit(command, [&](QDialog& dialog) {
    Do(dialog, steps);
    user.ExpectError(complaint);
    Click(dialog, "cb_OK");
    EXPECT_TRUE(dialog.isVisible());
  });
}

void ProcedureTest::ExpectKernelError(int status) {
  // A separate kernel words the message, which leaves the console and error text of `k` untouched.
  kernel silent;
  silent.PrintErrorMessage(status);
  user.ExpectError(silent.errorText);
}

std::function<void(QDialog&)> ProcedureTest::CancelAfter(const std::string& text) {
  return [this, text](QDialog& progress) {
    // A failed expectation does not leave the function, so Cancel is pressed even if the text
    // never comes, and the run can end.
    EXPECT_TRUE(WaitFor([&] { return Console().find(text) != std::string::npos; }));
    Click(progress, "cb_1");
  };
}

std::string ProcedureTest::Row(int row, int lastSize) {
  std::string cells;
  // Size s stands in column s + 1, after the label in column 1: Row(0, 2) reads columns 1 to 3.
  for (int column = 1; column <= lastSize + 1; ++column) {
    cells += ResultsGrid().CellText(row, column) + "|";
  }
  return WithoutClocks(cells);
}

std::string ProcedureTest::ResultsStatus() {
  return Find<QStatusBar>(ResultsWindow(), "statusBar").currentMessage().toStdString();
}

}  // namespace test
