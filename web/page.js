// Starts the game's module: a loading bar while its files download, one line when the
// browser cannot run it or another tab plays. The data folder lives in IndexedDB.
(function () {
  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const bar = loading.firstElementChild;
  const message = document.getElementById("message");

  function say(text) {
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  if (!document.createElement("canvas").getContext("webgl2")) {
    say("Rail Run needs WebGL2, which this browser does not offer.");
    return;
  }

  // Bytes downloaded and expected of the program and of its data; a compressed answer's
  // length is its compressed size, so each part counts at most whole.
  const parts = { wasm: [0, 0], data: [0, 0] };
  function progress(part, loaded, total) {
    parts[part] = [Math.min(loaded, total || loaded), total];
    const done = parts.wasm[0] + parts.data[0], expected = parts.wasm[1] + parts.data[1];
    if (expected > 0) bar.style.width = (100 * done / expected) + "%";
  }

  // The program compiles while it downloads; the stream in between counts its bytes.
  function countedFetch(url, part) {
    return fetch(url).then((response) => {
      if (!response.ok) throw new Error(url + ": HTTP " + response.status);
      const total = Number(response.headers.get("Content-Length")) || 0;
      const reader = response.body.getReader();
      let loaded = 0;
      const counted = new ReadableStream({
        async pull(controller) {
          const { done, value } = await reader.read();
          if (done) return controller.close();
          loaded += value.byteLength;
          progress(part, loaded, total);
          controller.enqueue(value);
        },
      });
      return new Response(counted, { headers: { "Content-Type": "application/wasm" } });
    });
  }

  // The data folder is emscripten's IDBFS: read from IndexedDB before main opens the store,
  // written back after each commit. Saves in one burst cost one copy: a commit while a
  // copy runs asks for one more after it.
  let copying = false, copyAgain = false;
  function writeThrough() {
    if (copying) { copyAgain = true; return; }
    copying = true;
    setTimeout(() => Module.FS.syncfs(false, (error) => {
      if (error) console.error("Rail Run could not keep its data in this browser: " + error);
      copying = false;
      if (copyAgain) { copyAgain = false; writeThrough(); }
    }), 0);
  }

  window.Module = {
    preRun: [() => {
      const FS = Module.FS;
      FS.mkdir("/data");
      FS.mount(FS.filesystems.IDBFS, {}, "/data");
      Module.addRunDependency("stored data");
      FS.syncfs(true, (error) => {
        if (error) console.error("Rail Run could not read its data in this browser: " + error);
        Module.storedAtStart = FS.readdir("/data").filter((name) => name !== "." && name !== "..");
        Module.removeRunDependency("stored data");
      });
    }],
    storedFilesChanged: writeThrough,
    storedFilesWritten: () => !copying,
    canvas: canvas,
    // More program arguments come from the address: ?arg=--seed&arg=7
    arguments: ["--data-dir", "/data", "--assets", "/assets", ...new URLSearchParams(location.search).getAll("arg")],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    instantiateWasm: (imports, receive) => {
      countedFetch("railrun.wasm", "wasm")
        .then((response) => WebAssembly.instantiateStreaming(response, imports))
        .then((result) => receive(result.instance))
        .catch((error) => say("Rail Run could not be loaded: " + error.message));
      return {};
    },
    // The file packager reports "Downloading data... (done/total)".
    setStatus: (text) => {
      const m = text.match(/^Downloading data\.\.\. \((\d+)\/(\d+)\)/);
      if (m) progress("data", Number(m[1]), Number(m[2]));
    },
    onRuntimeInitialized: () => { loading.hidden = true; canvas.focus(); },
    onAbort: (what) => say("Rail Run stopped: " + what),
  };
  canvas.addEventListener("webglcontextlost", (e) => {
    e.preventDefault();
    say("The graphics context was lost; reload the page.");
  });

  function start() {
    const script = document.createElement("script");
    script.src = "railrun.js";
    script.onerror = () => say("Rail Run could not be loaded (railrun.js).");
    document.body.appendChild(script);
  }

  // One tab plays, as one desktop copy holds its data folder: the browser lets go of a Web
  // Lock when its tab closes, reloads or crashes, so no stale claim outlives a tab.
  if (!navigator.locks) return start();
  navigator.locks.request("railrun", { ifAvailable: true }, (lock) => {
    if (!lock) return say("Rail Run is already open in another tab; close it to play here.");
    start();
    return new Promise(() => {});  // held for the page's life
  });
})();
