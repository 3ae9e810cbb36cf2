#pragma once

#include <algorithm>
#include <ctime>
#include <string>

#include <ombrel/failure.h>
#include <ombrel/kernel.h>
#include <platform/core/calendar.h>

namespace ombrel {

/// The elapsed-time text of kernel::TimeString.
std::string ElapsedText(long hundredths);

/// The elapsed-time text of the whole seconds since `start`.
inline std::string ElapsedSince(std::time_t start) {
  return ElapsedText((platform::Now() - start) * 100);
}

/// How a running operation talks to its kernel: console, progress and stop flag, under the
/// operation's output flags.
class Protocol {
 public:
  Protocol(kernel& host, int flags) : host_(host), flags_(flags) {}

  kernel& Host() const { return host_; }
  int Flags() const { return flags_; }
  bool Has(OutputFlag flag) const { return (flags_ & flag) != 0; }

  /// Prints texts and numbers, each through the print operation for its type.
  template <class... Pieces>
  void Print(const Pieces&... pieces) const {
    (PrintPiece(pieces), ...);
  }

  /// Prints only under kPrintProtocol.
  template <class... Pieces>
  void Report(const Pieces&... pieces) const {
    if (Has(kPrintProtocol)) Print(pieces...);
  }

  /// Prints only under kEchoProgress.
  template <class... Pieces>
  void Echo(const Pieces&... pieces) const {
    if (Has(kEchoProgress)) Print(pieces...);
  }

  /// Stores the progress text. A subclass's SetProcessText is not involved.
  void SetText(const std::string& text) const { host_.kernel::SetProcessText(text.c_str()); }

  void SetPercent(int percent) const { host_.SetProcessFlag(percent); }

  /// Fails with the stop flag's value unless it is kRunning.
  void Poll() const { Check(host_.GetStopFlag()); }

 private:
  void PrintPiece(int value) const { host_.printint(value); }
  void PrintPiece(long value) const { host_.printlong(value); }
  void PrintPiece(double value) const { host_.printdouble(value); }
  void PrintPiece(const WString& text) const { host_.printtext(text); }

  kernel& host_;
  int flags_;
};

/// Counts the units of a known amount of work and shows the percentage about a hundred times.
class ProgressMeter {
 public:
  /// The console echo is `echoPrefix`, the percentage and a percent sign.
  ProgressMeter(const Protocol& protocol, long total, const char* echoPrefix)
      : protocol_(protocol), total_(total), echoPrefix_(echoPrefix) {}

  /// To be called before the units are done. Shows the same whether they come singly or together.
  void Count(long units = 1) {
    const long step = std::max(total_ / 100, 1L);
    const long end = done_ + units;
    for (done_ = (done_ + step - 1) / step * step; done_ < end; done_ += step) Show();
    done_ = end;
  }

  /// Counts one unit and shows the percentage in any case.
  void CountAndShow() {
    Show();
    ++done_;
  }

 private:
  void Show() const {
    protocol_.SetPercent(total_ > 0 ? static_cast<int>(done_ * 100 / total_) : 0);
    protocol_.Echo(echoPrefix_, protocol_.Host().GetProcessFlag(), "%");
  }

  Protocol protocol_;
  long total_;
  const char* echoPrefix_;
  long done_ = 0;
};

}  // namespace ombrel
