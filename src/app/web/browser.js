// The functions that browser.h declares. Those that need the document go through Module.page, which page.js provides.
mergeInto(LibraryManager.library, {
  browser_server_url: function () {
    return allocateUTF8(location.origin.replace(/^http/, 'ws'));
  },
  browser_platform: function () {
    return Module.page.isIos ? 2 : /Android/.test(navigator.userAgent) ? 1 : 0;
  },
  browser_online: function () {
    return navigator.onLine || location.hostname === 'localhost' || location.hostname === '127.0.0.1';
  },
  browser_begin_text_entry: function (text, secret) {
    Module.page.beginTextEntry(UTF8ToString(text), secret);
  },
  browser_end_text_entry: function () {
    Module.page.endTextEntry();
  },
  browser_keep_awake: function () {
    Module.page.keepAwake();
  },
  browser_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },
  browser_set_audible__deps: ['$AL'],
  browser_set_audible: function (audible) {
    var context = AL.currentCtx && AL.currentCtx.audioCtx;
    if (context) audible ? context.resume() : context.suspend();
  },
  browser_fail: function (message) {
    Module.page.fail(UTF8ToString(message));
  },

  // A browser that is set to keep nothing throws at the mere mention of its storage.
  $withStorage: function (lasting, use) {
    try {
      return use(lasting ? localStorage : sessionStorage);
    } catch (refusal) {
      return 0;
    }
  },
  browser_storage_get__deps: ['$withStorage'],
  browser_storage_get: function (lasting, key) {
    return withStorage(lasting, function (storage) {
      var value = storage.getItem(UTF8ToString(key));
      return value === null ? 0 : allocateUTF8(value);
    });
  },
  browser_storage_set__deps: ['$withStorage'],
  browser_storage_set: function (lasting, key, value) {
    return withStorage(lasting, function (storage) {
      storage.setItem(UTF8ToString(key), UTF8ToString(value));
      return 1;
    });
  },
  browser_storage_remove__deps: ['$withStorage'],
  browser_storage_remove: function (lasting, key) {
    withStorage(lasting, function (storage) {
      storage.removeItem(UTF8ToString(key));
    });
  },

  $Sockets: { lastId: 0, open: {}, OPENED: 0, MESSAGE: 1, CLOSED: 2 },
  browser_socket_open__deps: ['$Sockets'],
  browser_socket_open: function (url) {
    var line = { socket: null, unsent: [], events: [], closeOnceSent: false };
    function closed(reason) {
      line.unsent = [];
      line.events.push({ kind: Sockets.CLOSED, data: new TextEncoder().encode(reason) });
    }
    try {
      line.socket = new WebSocket(UTF8ToString(url));
      line.socket.binaryType = 'arraybuffer';
      line.socket.onopen = function () {
        line.events.push({ kind: Sockets.OPENED, data: [] });
        for (var message of line.unsent.splice(0)) line.socket.send(message);
        if (line.closeOnceSent) line.socket.close();
      };
      line.socket.onmessage = function (event) {
        if (typeof event.data === 'string') return;
        line.events.push({ kind: Sockets.MESSAGE, data: new Uint8Array(event.data) });
      };
      line.socket.onclose = function (event) {
        closed(event.reason || 'the connection was closed');
      };
    } catch (refusal) {
      closed(refusal.message);
    }
    Sockets.open[++Sockets.lastId] = line;
    return Sockets.lastId;
  },
  browser_socket_send: function (id, bytes, size) {
    var line = Sockets.open[id];
    var state = line.socket && line.socket.readyState;
    if (state === WebSocket.OPEN) line.socket.send(HEAPU8.slice(bytes, bytes + size));
    if (state === WebSocket.CONNECTING) line.unsent.push(HEAPU8.slice(bytes, bytes + size));
  },
  browser_socket_close: function (id) {
    var line = Sockets.open[id];
    delete Sockets.open[id];
    line.closeOnceSent = true;
    if (line.socket && line.socket.readyState === WebSocket.OPEN) line.socket.close();
  },
  browser_socket_peek: function (id) {
    var next = Sockets.open[id].events[0];
    return next ? next.data.length : -1;
  },
  browser_socket_take: function (id, bytes) {
    var next = Sockets.open[id].events.shift();
    HEAPU8.set(next.data, bytes);
    return next.kind;
  },
});
