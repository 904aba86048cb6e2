// The window's event handlers, each a free function over the form. Which control's
// event runs which handler is decided once, in EventWiring.
#pragma once

#include "Form.h"

namespace flowsizer {

// Start-up and shut-down.
void FormCreate(Form& form);
void FillSizeLists(Form& form);
// Settles unsaved catalogue edits, then writes the settings. False when the user
// abandons the close; a failure to save throws.
bool FormClose(Form& form);

// View rules.
void UproschCbClick(Form& form);
void chk_optionsClick(Form& form);
void MetodPodboraRgClick(Form& form);
void RaznVis_GravDavlClick(Form& form);
void ZakrepitRazmerRgClick(Form& form);

// Size type switch.
void TiporazmerRgClick(Form& form);

// The recalculation of the results grid and the size selection.
void editChange(Form& form);
void FindSizesBtnClick(Form& form);

// Heater piping unit.
void btn_diamClick(Form& form);
void DtrubiCbChange(Form& form);

// Supply-air calculation.
void RaschetVozduhaBtnClick(Form& form);
void VidRasschetaRgClick(Form& form);

// Catalogue editor.
void DuctSelectionRgClick(Form& form);
void SortBtnClick(Form& form);
void AddBtnClick(Form& form);
void DeleteBtnClick(Form& form);
void SaveBtnClick(Form& form);
// When the editor grid differs from the catalogue as last loaded or saved, asks
// «Сохранить изменения?»: Да saves it (a failure throws), Нет drops the edits. False for
// Отмена: the caller then leaves everything as it was.
bool SettleUnsavedEdits(Form& form);

} // namespace flowsizer
