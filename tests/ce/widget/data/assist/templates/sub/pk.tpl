package
Package
package P is end P;
