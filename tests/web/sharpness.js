// For the browser tests: how far the canvas is from the picture scaled sharp (pixels repeated up to
// the whole multiple at or above the canvas's size, then linear down to it), as the largest difference
// of a colour channel and the number of pixels further off than `tolerance`.
var tolerance = arguments[0];
var canvas = document.getElementById('screen');
var source = vorPicture.source.getContext('2d').getImageData(0, 0, 640, 400).data;
var shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;

function taps(picture, placed) {
  var multiple = Math.max(1, Math.ceil(placed / picture)), enlarged = picture * multiple, list = [];
  for (var o = 0; o < placed; ++o) {
    var at = Math.max(0, ((2 * o + 1) * enlarged - placed) / (2 * placed));
    var low = Math.min(Math.floor(at), enlarged - 1), high = Math.min(low + 1, enlarged - 1);
    var first = Math.floor(low / multiple), second = Math.floor(high / multiple);
    list.push([first, second, first === second ? 0 : at - Math.floor(at)]);
  }
  return list;
}

var across = taps(640, canvas.width), down = taps(400, canvas.height);
var worst = 0, off = 0, blended = 0;
for (var y = 0; y < canvas.height; ++y) {
  var d = down[y];
  for (var x = 0; x < canvas.width; ++x) {
    var a = across[x], bad = false, mixed = false;
    for (var c = 0; c < 3; ++c) {
      var p00 = source[(d[0] * 640 + a[0]) * 4 + c], p01 = source[(d[0] * 640 + a[1]) * 4 + c];
      var p10 = source[(d[1] * 640 + a[0]) * 4 + c], p11 = source[(d[1] * 640 + a[1]) * 4 + c];
      var top = p00 + (p01 - p00) * a[2], bottom = p10 + (p11 - p10) * a[2];
      var want = top + (bottom - top) * d[2];
      var got = shown[(y * canvas.width + x) * 4 + c];
      var difference = Math.abs(got - want);
      if (difference > worst) worst = difference;
      if (difference > tolerance) bad = true;
      if (got !== p00) mixed = true;
    }
    if (bad) ++off;
    if (mixed) ++blended;
  }
}
return [worst, off, blended, canvas.width * canvas.height];
