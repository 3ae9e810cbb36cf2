#pragma once

class kernel;
class QWidget;

/// Asks for a TRN file and converts it to SNNS patterns.
void ConvertTrnToPat(QWidget* owner, kernel& k);
