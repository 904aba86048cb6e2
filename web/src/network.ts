// «Расчёт по участкам»: the network window's table over its logic in the module. Every edit
// goes to the logic as a step and the table shows the state that comes back.
import { NetworkState, readNetworkState } from "./state";
import { FlowsizerModule, NetworkWindowHandle } from "./module";
import { download, pickFile } from "./files";
import { FittingKind, PickerDialog } from "./picker";

const kInputColumns = 11;
const kKmsColumn = 7;
// Rows copied from the table carry their inputs as typed under this type too, which a paste
// back prefers, so that a calculated value never comes back as a typed one.
export const kTypedRowsType = "application/x-flowsizer-rows";
const kWorkFolder = "/work";

export class NetworkView {
  private readonly window: NetworkWindowHandle;
  // The rows chosen by their numbers (from 1), for copying: first and last.
  private chosen: [number, number] | undefined;
  private readonly captions: string[];
  private noticesSeen = 0;
  private projectName = "Проект.fsnet";
  private readonly picker: PickerDialog;

  constructor(
    private readonly module: FlowsizerModule,
    private readonly root: HTMLElement,
  ) {
    this.window = new module.NetworkWindow();
    this.captions = listOf(module.networkCaptions());
    module.FS.mkdirTree(kWorkFolder);
    this.picker = new PickerDialog(
      JSON.parse(module.fittingKinds()) as FittingKind[],
      (step) => this.run(step),
      () => listOf(this.window.output()),
    );
    this.build();
    this.render();
  }

  // Runs the user's action; its error and the boxes it showed come up as messages.
  run(...steps: string[]): void {
    for (const step of steps) {
      const failure = this.window.run(step);
      if (failure) {
        this.message(failure);
        break;
      }
    }
    this.render();
  }

  state(): NetworkState {
    return readNetworkState(listOf(this.window.output()));
  }

  private build(): void {
    this.root.innerHTML = `
      <div class="toolbar">
        <button data-act="new">Новый</button>
        <button data-act="open">Открыть…</button>
        <button data-act="save">Сохранить</button>
        <button data-act="csv">Экспорт CSV</button>
        <button data-act="note">Расчётная записка</button>
        <span class="gap"></span>
        <button data-act="add">Добавить участок</button>
        <button data-act="delete">Удалить участок</button>
        <button data-act="sizes">Подобрать размеры</button>
        <span class="gap"></span>
        <button data-act="undo" title="Ctrl+Z">Отменить</button>
        <button data-act="redo" title="Ctrl+Y">Повторить</button>
      </div>
      <div class="messages" id="net-messages"></div>
      <div class="table-frame"><table class="sections" id="net-table"><thead></thead><tbody></tbody></table></div>
      <div class="status" id="net-status"></div>
      <div class="summary" id="net-summary"></div>`;
    const head = this.root.querySelector("thead")!;
    head.innerHTML =
      "<tr><th>№</th>" + this.captions.map((c) => `<th>${escapeHtml(c)}</th>`).join("") + "</tr>";
    this.root.querySelector(".toolbar")!.addEventListener("click", (event) => {
      const act = (event.target as HTMLElement).dataset.act;
      if (act) {
        void this.command(act);
      }
    });
    // F4 or a double click on a ΣКМС cell opens the picker, as in the window.
    const openPicker = (target: EventTarget | null) => {
      const input = target as HTMLInputElement;
      if (input.dataset?.column === String(kKmsColumn)) {
        this.picker.open(Number(input.dataset.row));
        return true;
      }
      return false;
    };
    this.root.addEventListener("dblclick", (event) => openPicker(event.target));
    this.root.addEventListener("keydown", (event) => {
      if (event.key === "F4" && openPicker(event.target)) {
        event.preventDefault();
      } else if (event.ctrlKey && (event.key === "z" || event.key === "я")) {
        event.preventDefault();
        this.run("net:undo");
      } else if (event.ctrlKey && (event.key === "y" || event.key === "н")) {
        event.preventDefault();
        this.run("net:redo");
      }
    });
    // As in the window's grid, typing into a cell replaces its text.
    this.root.querySelector("tbody")!.addEventListener("focusin", (event) => {
      this.window.endEntry();
      (event.target as HTMLInputElement).select?.();
    });
    this.bindClipboard(this.root.querySelector("tbody")!);
    this.root.querySelector("tbody")!.addEventListener("input", (event) => {
      const input = event.target as HTMLInputElement;
      const row = Number(input.dataset.row);
      const column = Number(input.dataset.column);
      const failure = this.window.type(row, column + 1, input.value);
      if (failure) {
        this.message(failure);
      }
      this.render();
    });
  }

  // Rows are chosen by clicking their numbers (Shift extends); Ctrl+C copies them as TSV and
  // a TSV pasted into a cell fills the table from that cell, as between spreadsheets.
  private bindClipboard(body: HTMLTableSectionElement): void {
    body.addEventListener("click", (event) => {
      const td = (event.target as HTMLElement).closest("td");
      if (!td || td.cellIndex !== 0) {
        return;
      }
      const row = (td.parentElement as HTMLTableRowElement).sectionRowIndex + 1;
      this.chosen = event.shiftKey && this.chosen ? [Math.min(this.chosen[0], row), Math.max(this.chosen[1], row)] : [row, row];
      this.showChosen();
    });
    document.addEventListener("copy", (event) => {
      if (!this.chosen || !this.root.contains(document.activeElement) && document.activeElement !== document.body) {
        return;
      }
      const rows = this.window.copyRows(this.chosen[0] - 1, this.chosen[1] - 1);
      event.clipboardData?.setData("text/plain", rows.shown);
      event.clipboardData?.setData(kTypedRowsType, rows.typed);
      event.preventDefault();
    });
    body.addEventListener("paste", (event) => {
      const input = event.target as HTMLInputElement;
      const text =
        event.clipboardData?.getData(kTypedRowsType) || event.clipboardData?.getData("text/plain") || "";
      if (!input.dataset.row || !/[\t\n]/.test(text)) {
        return;
      }
      event.preventDefault();
      const failure = this.window.paste(Number(input.dataset.row) - 1, Number(input.dataset.column), text);
      if (failure) {
        this.message(failure);
      }
      input.blur();
      this.render();
    });
    body.addEventListener("focusin", () => {
      this.chosen = undefined;
      this.showChosen();
    });
  }

  private showChosen(): void {
    const rows = this.root.querySelectorAll<HTMLTableRowElement>("tbody tr");
    rows.forEach((tr, r) => {
      tr.classList.toggle("chosen", !!this.chosen && r + 1 >= this.chosen[0] && r + 1 <= this.chosen[1]);
    });
  }

  private async command(act: string): Promise<void> {
    const state = this.state();
    const row = Math.max(1, this.currentRow());
    switch (act) {
      case "new":
        this.run("net:answer=Нет", "net:new");
        this.projectName = "Проект.fsnet";
        break;
      case "open": {
        const file = await pickFile(".fsnet,.json");
        if (file) {
          this.open(file.name, new Uint8Array(await file.arrayBuffer()));
        }
        break;
      }
      case "save":
        this.save();
        break;
      case "csv": {
        const path = `${kWorkFolder}/${baseName(this.projectName)}.csv`;
        this.run(`net:export:csv=${path}`);
        this.offer(path, "text/csv");
        break;
      }
      case "note":
        this.showNote();
        break;
      case "add":
        this.run("net:add");
        break;
      case "delete":
        if (state.rows.length > 0) {
          this.run(`net:delete=${row}`);
        }
        break;
      case "sizes":
        this.run("net:sizes");
        break;
      case "undo":
        this.run("net:undo");
        break;
      case "redo":
        this.run("net:redo");
        break;
    }
  }

  // The window's note as a page of its own that the browser prints (to paper or to PDF).
  showNote(): boolean {
    const path = `${kWorkFolder}/note.html`;
    const FS = this.module.FS;
    if (FS.analyzePath(path).exists) {
      FS.unlink(path);
    }
    this.run(`net:export:pdf=${path}`);
    if (!FS.analyzePath(path).exists) {
      return false;
    }
    const note = document.getElementById("note")!;
    note.innerHTML =
      '<div class="note-actions"><button id="note-print">Печать</button><button id="note-close">Закрыть</button></div>' +
      (FS.readFile(path, { encoding: "utf8" }) as string);
    document.body.classList.add("showing-note");
    note.querySelector("#note-print")!.addEventListener("click", () => window.print());
    note.querySelector("#note-close")!.addEventListener("click", () => {
      document.body.classList.remove("showing-note");
      note.innerHTML = "";
    });
    return true;
  }

  // A project the user chose: it goes into the module's files and opens as the window opens it.
  open(name: string, bytes: Uint8Array): void {
    const path = `${kWorkFolder}/${name}`;
    this.module.FS.writeFile(path, bytes);
    this.projectName = name;
    this.run("net:answer=Нет", `net:open=${path}`);
  }

  // Saves through the window's own save and hands the file's bytes to the browser.
  save(): Uint8Array | undefined {
    const path = `${kWorkFolder}/${this.projectName}`;
    this.run(`net:saveas=${path}`);
    return this.offer(path, "application/json");
  }

  private offer(path: string, type: string): Uint8Array | undefined {
    const FS = this.module.FS;
    if (!FS.analyzePath(path).exists) {
      return undefined;
    }
    const bytes = FS.readFile(path) as Uint8Array;
    download(path.slice(path.lastIndexOf("/") + 1), bytes, type);
    return bytes;
  }

  private currentRow(): number {
    const active = document.activeElement as HTMLElement | null;
    return active?.dataset.row ? Number(active.dataset.row) : this.state().rows.length;
  }

  private message(text: string): void {
    const box = this.root.querySelector("#net-messages")!;
    const line = document.createElement("div");
    line.textContent = text;
    box.appendChild(line);
    while (box.childElementCount > 4) {
      box.removeChild(box.firstChild!);
    }
  }

  private render(): void {
    const state = this.state();
    for (const notice of state.notices.slice(this.noticesSeen)) {
      if (!notice.startsWith("file:")) {
        this.message(notice.replace(/^(box|error|ask): /, ""));
      }
    }
    this.noticesSeen = state.notices.length;
    document.title = state.caption || "Flowsizer";
    this.root.querySelector("#net-status")!.textContent = state.status;
    this.root.querySelector("#net-summary")!.textContent = state.summary;
    (this.root.querySelector('[data-act="undo"]') as HTMLButtonElement).disabled = !state.undo;
    (this.root.querySelector('[data-act="redo"]') as HTMLButtonElement).disabled = !state.redo;
    const body = this.root.querySelector("tbody")!;
    while (body.rows.length > state.rows.length) {
      body.deleteRow(-1);
    }
    while (body.rows.length < state.rows.length) {
      this.addRow(body, body.rows.length + 1);
    }
    state.rows.forEach((row, r) => {
      const tr = body.rows[r];
      tr.classList.toggle("main-path", row.main);
      row.cells.forEach((cell, c) => {
        const td = tr.cells[c + 1];
        td.classList.toggle("alert", cell.alert);
        td.title = row.tips[c] ?? "";
        if (c < kInputColumns) {
          const input = td.firstElementChild as HTMLInputElement;
          if (document.activeElement !== input && input.value !== cell.text) {
            input.value = cell.text;
          }
        } else if (td.textContent !== cell.text) {
          td.textContent = cell.text;
        }
      });
    });
  }

  private addRow(body: HTMLTableSectionElement, number: number): void {
    const tr = body.insertRow();
    tr.insertCell().textContent = String(number);
    for (let c = 0; c < this.captions.length; ++c) {
      const td = tr.insertCell();
      if (c < kInputColumns) {
        const input = document.createElement("input");
        input.dataset.row = String(number);
        input.dataset.column = String(c);
        input.setAttribute("aria-label", `${this.captions[c]}, участок ${number}`);
        td.appendChild(input);
      } else {
        td.className = "result";
      }
    }
  }
}

export function listOf(list: { size(): number; get(i: number): string; delete(): void }): string[] {
  const items: string[] = [];
  for (let i = 0; i < list.size(); ++i) {
    items.push(list.get(i));
  }
  list.delete();
  return items;
}

function baseName(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(0, dot) : name;
}

export function escapeHtml(text: string): string {
  return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]!);
}
