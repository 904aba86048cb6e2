// «Местные сопротивления» of a section's ΣКМС: the window's picker, driven by its steps; the
// dialog shows the kinds, the parameters, ζ and the list that the picker's logic keeps.
import { escapeHtml } from "./network";

export interface FittingKind {
  code: string;
  caption: string;
  family: string;
  parameters: { name: string; caption: string; unit: string; optional: boolean }[];
}

// The open picker's state from the window's net.picker.* lines.
interface PickerState {
  kind: string;
  parameters: Map<string, string>;
  zeta?: string;
  zetaSection?: string;
  error?: string;
  rows: string[][];
  sum: string;
}

function readPicker(lines: string[]): PickerState | undefined {
  const state: PickerState = { kind: "", parameters: new Map(), rows: [], sum: "" };
  let open = false;
  for (const line of lines) {
    const match = /^net\.picker\.([\w.[\]]+)=(.*)$/s.exec(line);
    if (!match) continue;
    open = true;
    const [, name, value] = match;
    if (name === "kind") state.kind = value;
    else if (name.startsWith("parameter.")) state.parameters.set(name.slice(10), value);
    else if (name === "zeta") state.zeta = value;
    else if (name === "zetaSection") state.zetaSection = value;
    else if (name === "error") state.error = value;
    else if (name === "sum") state.sum = value;
    else if (name.startsWith("row[")) state.rows.push(value.split(" | "));
  }
  return open ? state : undefined;
}

export class PickerDialog {
  private readonly dialog: HTMLDialogElement;

  constructor(
    private readonly kinds: FittingKind[],
    private readonly run: (step: string) => void,
    private readonly lines: () => string[],
  ) {
    this.dialog = document.createElement("dialog");
    this.dialog.className = "picker";
    document.body.appendChild(this.dialog);
    const families = [...new Set(kinds.map((kind) => kind.family))];
    this.dialog.innerHTML = `
      <h3>Местные сопротивления</h3>
      <label>Вид <select id="picker-kind">${families
        .map(
          (family) =>
            `<optgroup label="${escapeHtml(family)}">` +
            kinds
              .filter((kind) => kind.family === family)
              .map((kind) => `<option value="${kind.code}">${escapeHtml(kind.caption)}</option>`)
              .join("") +
            "</optgroup>",
        )
        .join("")}</select></label>
      <div id="picker-parameters"></div>
      <div id="picker-zeta"></div>
      <button id="picker-add">Добавить</button>
      <table class="picker-rows"><thead><tr><th>Вид</th><th>Параметры</th><th>Кол-во</th><th>ζ</th><th>Кол-во·ζ</th><th></th></tr></thead><tbody></tbody></table>
      <div id="picker-sum"></div>
      <div class="picker-buttons"><button id="picker-ok">OK</button><button id="picker-cancel">Отмена</button></div>`;
    this.dialog.querySelector("#picker-kind")!.addEventListener("change", (event) => {
      this.step(`kind=${(event.target as HTMLSelectElement).value}`);
    });
    this.dialog.querySelector("#picker-parameters")!.addEventListener("input", (event) => {
      const input = event.target as HTMLInputElement;
      this.step(input.value === "" ? `clear=${input.name}` : `${input.name}=${input.value}`);
    });
    this.dialog.querySelector("#picker-add")!.addEventListener("click", () => this.step("add"));
    this.dialog.querySelector("tbody")!.addEventListener("click", (event) => {
      const remove = (event.target as HTMLElement).dataset.remove;
      if (remove) this.step(`remove=${remove}`);
    });
    this.dialog.querySelector("#picker-ok")!.addEventListener("click", () => this.close("ok"));
    this.dialog.querySelector("#picker-cancel")!.addEventListener("click", () => this.close("cancel"));
    this.dialog.addEventListener("cancel", () => this.run("net:picker:cancel"));
  }

  open(row: number): void {
    this.run(`net:picker:open=${row}`);
    this.dialog.showModal();
    this.render(true);
  }

  private step(body: string): void {
    this.run(`net:picker:${body}`);
    this.render(body.startsWith("kind=") || body === "add" || body.startsWith("remove="));
  }

  private close(button: "ok" | "cancel"): void {
    this.run(`net:picker:${button}`);
    this.dialog.close();
  }

  // The parameter fields are laid anew only when the kind may have changed, so that typing
  // into one keeps its focus.
  private render(fields: boolean): void {
    const state = readPicker(this.lines());
    if (!state) return;
    const kind = this.kinds.find((k) => k.code === state.kind);
    (this.dialog.querySelector("#picker-kind") as HTMLSelectElement).value = state.kind;
    const parameters = this.dialog.querySelector("#picker-parameters")!;
    if (fields && kind) {
      parameters.innerHTML = kind.parameters
        .map(
          (p) =>
            `<label class="field"><span>${escapeHtml(p.caption)}${p.unit ? ", " + escapeHtml(p.unit) : ""}</span>` +
            `<input name="${p.name}" value="${escapeHtml(state.parameters.get(p.name) ?? "")}"></label>`,
        )
        .join("");
    }
    const zeta = [
      state.zeta !== undefined ? `ζ = ${state.zeta}` : "",
      state.zetaSection !== undefined ? `ζ участка = ${state.zetaSection}` : "",
      state.error ?? "",
    ].filter((part) => part !== "");
    this.dialog.querySelector("#picker-zeta")!.textContent = zeta.join("; ");
    this.dialog.querySelector("tbody")!.innerHTML = state.rows
      .map((row, i) => {
        const caption = this.kinds.find((k) => k.code === row[0])?.caption ?? row[0];
        const cells = [caption, ...row.slice(1)].map((text) => `<td>${escapeHtml(text)}</td>`).join("");
        return `<tr>${cells}<td><button data-remove="${i + 1}">Удалить</button></td></tr>`;
      })
      .join("");
    this.dialog.querySelector("#picker-sum")!.textContent = `ΣКМС = ${state.sum}`;
  }
}
