// The picture on the screen written by each picture writer: the write
// functions of the output menu's rows.
#include "base/cp866.h"
#include "output/dxf_writer.h"
#include "output/exporters.h"
#include "output/geo_writer.h"
#include "output/hpgl_writer.h"
#include "output/tre_writer.h"
#include "output/ugf_writer.h"

namespace loghouse {

ExportResult ExportPictureUgf(const ExportSources& s) {
  return {WriteUgf(s.header, *s.view, *s.pen, s.picture, s.mirror), {}};
}

ExportResult ExportPictureGeo(const ExportSources& s) { return {WriteGeo(s.header, s.picture, s.mirror), {}}; }

ExportResult ExportPictureDxf(const ExportSources& s) { return {WriteDxf(s.picture, s.mirror), {}}; }

// This program has no SGA writer; the file named is left empty, and the user told so.
ExportResult ExportPictureSga(const ExportSources&) {
  return {{}, "Реализовано в другой версии программы"_cp866};
}

ExportResult ExportPictureTre(const ExportSources& s) { return {WriteTre(s.header, s.picture, s.mirror), {}}; }

ExportResult ExportPictureHpgl(const ExportSources& s) {
  return {WriteHpgl(*s.view, *s.pen, s.extents, s.picture, s.mirror), {}};
}

}  // namespace loghouse
