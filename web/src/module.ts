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

export interface FlowsizerModule {
  NetworkWindow: new () => WindowHandle;
  MainWindow: new () => WindowHandle;
  setDecimalSeparator(separator: string): void;
  networkCaptions(): StringList;
  FS: {
    mkdirTree(path: string): void;
    writeFile(path: string, data: Uint8Array | string): void;
    readFile(path: string, options?: { encoding: "utf8" }): Uint8Array | string;
    analyzePath(path: string): { exists: boolean };
  };
}

declare global {
  // Defined by the module's script, which the page carries before its own.
  function FlowsizerModule(): Promise<FlowsizerModule>;
}
