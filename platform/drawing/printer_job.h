// Inside platform/ only: the toolkit's printer behind a printer DC of a print job.
#pragma once
#include <QPainter>
#include <QPrinter>
#include <memory>

struct PrinterJob {
  std::unique_ptr<QPrinter> printer;
  QPainter painter;
};

// Draws a picture scaled into a device rectangle of a print job's page.
void PaintJobImage(QPainter& painter, const QRect& target, const QImage& image);
