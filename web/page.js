// Starts the game's module: a loading bar while its files download, one line when the
// browser cannot run it.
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

  window.Module = {
    canvas: canvas,
    // More program arguments come from the address: ?arg=--seed&arg=7
    arguments: ["--data-dir", "/data", "--assets", "/assets", ...new URLSearchParams(location.search).getAll("arg")],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    // The file packager reports "Downloading data... (done/total)".
    setStatus: (text) => {
      const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/);
      if (m) bar.style.width = (100 * Number(m[1]) / Number(m[2])) + "%";
      if (!text) loading.hidden = true;
    },
    onRuntimeInitialized: () => { loading.hidden = true; canvas.focus(); },
    onAbort: (what) => say("Rail Run stopped: " + what),
  };
  canvas.addEventListener("webglcontextlost", (e) => {
    e.preventDefault();
    say("The graphics context was lost; reload the page.");
  });

  const script = document.createElement("script");
  script.src = "railrun.js";
  script.onerror = () => say("Rail Run could not be loaded (railrun.js).");
  document.body.appendChild(script);
})();
