// Offline play: the service worker (sw.js) keeps this build's files, so the page loads and plays with
// no server; a new build's worker replaces them, and the next load shows it. It is registered once the
// page has what it needs to play (page.js says so with the event 'vorsettled'), so that its downloads
// come after the first screen and the coach's table.
(function () {
  'use strict';
  if (!('serviceWorker' in navigator)) return;  // outside a secure context, or a browser without
  window.addEventListener('vorsettled', function () {
    // A worker already in place is asked for the new build's (a registration alone would not look).
    navigator.serviceWorker.register('sw.js').then(function (registration) {
      return registration.update();
    }).catch(function () {});  // offline, or no storage for it: the page plays on all the same
  });
})();
