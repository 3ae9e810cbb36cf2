/*
 * Locates the whole classes of a source, then opens it beside the target and writes the header.
 * The caller is left to write the patterns and to commit the writer.
 */
#include <kelvarin/tools/files/derivation.h>

namespace tools {

void Derivation::Prepare(kernel& k, TFileInfo& source, const StatusLine& status) {
  status.Show("Locating classes in the source file ...");
  ombrel::SelectRanges(source, ombrel::ClassPart::kWhole);
  Locate(k, source);
}

Derivation::Derivation(const TFileInfo& source, const WFilePath& target, const TrnHeader& header,
                       const StatusLine& status)
    : reader(OpenSource(source, "Error opening source TRN file.")),
      writer(target, {source.fileName}, "Error opening target TRN file.") {
  status.Show("Writing target header ...");
  writer.WriteHeader(header);
  status.Show("Writing target data ...");
}

}  // namespace tools
