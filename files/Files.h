// The entry points of files: projects, DXF and pictures in and out.
// Free functions in the folder's namespace; those that read or change the main window
// take it first. app/ binds the menu items and the control events straight to them.
#pragma once

#include "core/Zentova1.h"

struct ProjectContents;

namespace files {

// files/BackgroundBitmap.cpp
void ImportBMP1Click(TForm_Zentova& f, TObject* Sender);

// files/DxfExport.cpp
void FileExportDXFClickEvent(TForm_Zentova& f, TObject* Sender);

// files/DxfImport.cpp
void ImportDXFClickEvent(TForm_Zentova& f, TObject* Sender);

// files/ProjectMerge.cpp
void mergefunc(TForm_Zentova& f);
void Merge1Click(TForm_Zentova& f, TObject* Sender);
bool appendfunc(TForm_Zentova& f, const String& path, double percent, int32_t mode, bool first, int32_t frontrouts, int32_t dx, int32_t dy, bool notrouted);

// files/ProjectOpen.cpp
void readcadfilefunc(TForm_Zentova& f, const ProjectContents& file);
// With atstartup, the project named on the command line, read with the start-up reset.
bool openprojectfilefunc(TForm_Zentova& f, const String& path, bool atstartup = false);
void Open1Click(TForm_Zentova& f, TObject* Sender);
void previewprojectfunc(TForm_Zentova& f, TOpenDialog* dialog);
void OpenDialog1OnSelectionChange(TForm_Zentova& f, TObject* Sender);
void OpenDialog2OnSelectionChange(TForm_Zentova& f, TObject* Sender);

// files/ProjectSave.cpp
bool writecadfilefunc(TForm_Zentova& f, FILE* stream);
// The project file's checksum: computed over the file at path (-1 when it cannot be
// read), appended to it, and checked.
int32_t checkSumDouble(const String& path);
bool writeCheckSumDouble(const String& path);
bool verifyCheckSum(const String& path);
bool saveworkspacepromptfunc(TForm_Zentova& f, TForm_Zentova::SavePromptCaller caller);
void FileSaveAsClickEvent(TForm_Zentova& f, TObject* Sender);
void FileSaveClickEvent(TForm_Zentova& f, TObject* Sender);
void FileNewClickEvent(TForm_Zentova& f, TObject* Sender);

}  // namespace files
