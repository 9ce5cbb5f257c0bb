// The entry points of files: projects, DXF and pictures in and out.
// Each main-window member whose body lives in this folder forwards to the function of
// the same name here, which takes the main window first.
#pragma once

#include "core/Zentova1.h"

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
int32_t checkSumDouble(TForm_Zentova& f, const String& path);
bool writeCheckSumDouble(TForm_Zentova& f, const String& path);
bool verifyCheckSum(TForm_Zentova& f, const String& path);
bool saveworkspacepromptfunc(TForm_Zentova& f, TForm_Zentova::SavePromptCaller caller);
void FileSaveAsClickEvent(TForm_Zentova& f, TObject* Sender);
void FileSaveClickEvent(TForm_Zentova& f, TObject* Sender);
void FileNewClickEvent(TForm_Zentova& f, TObject* Sender);

}  // namespace files
