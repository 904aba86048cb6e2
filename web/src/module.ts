// The WebAssembly module's interface as the page uses it (see src/web/ModuleBindings.cpp).
export interface StringList {
  size(): number;
  get(index: number): string;
  delete(): void;
}

export interface WindowHandle {
  run(step: string): string; // the error's message, or empty
  output(): StringList;
}

export interface MainWindowHandle extends WindowHandle {
  frictionChart(): string; // the chart model as JSON, empty while the fields give none
}

export interface NetworkWindowHandle extends WindowHandle {
  // A cell's text (row and column from 1) after a keystroke: one entry is one edit to undo.
  type(row: number, column: number, text: string): string; // the error's message, or empty
  endEntry(): void; // the user left the cell
  // Rows from 0 as TSV after a header row: as shown, and with the inputs as typed.
  copyRows(first: number, last: number): { shown: string; typed: string };
  paste(row: number, column: number, tsv: string): string; // the error's message, or empty
}

export interface FlowsizerModule {
  NetworkWindow: new () => NetworkWindowHandle;
  MainWindow: new () => MainWindowHandle;
  setDecimalSeparator(separator: string): void;
  networkCaptions(): StringList;
  fittingKinds(): string; // JSON: code, caption, family, parameters

  FS: {
    mkdirTree(path: string): void;
    writeFile(path: string, data: Uint8Array | string): void;
    readFile(path: string, options?: { encoding: "utf8" }): Uint8Array | string;
    analyzePath(path: string): { exists: boolean };
    unlink(path: string): void;
  };
}

declare global {
  // Defined by the module's script, which the page carries before its own.
  function FlowsizerModule(): Promise<FlowsizerModule>;
}
